/*
 * Plays the browser's part in a login that ends with a redirect to a port on this machine. The
 * login has to listen() at its address before open() shows a dialog and waits for a query that the
 * given check accepts. It is served from the engine's steps on the same thread, so visit() keeps
 * stepping while it talks to the socket. The answer is the accepted query, or none if the player
 * gives up.
 */
#include "platform/services/browser_login.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/native/system_input.h"
#include "support/engine_fixture.h"
#include "support/serving.h"

namespace services {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::StartsWith;

class BrowserLoginTest : public EngineTest {
 protected:
  // ASSERT_TRUE returns from the function it is in, which a constructor does not allow, hence
  // SetUp().
  void SetUp() override {
    port = freePort();
    ASSERT_TRUE(login.listen(fmt::format("http://127.0.0.1:{}/", port)));
    ASSERT_TRUE(login.open(
        "https://example.net/login", {.cancel = "Cancel", .done = "Done"},
        [](const net::Fields& query) { return net::fieldValue(query, "state") == "ours"; },
        [this](const std::optional<net::Fields>& query) {
          answers.push_back(query ? net::fieldValue(*query, "code") : "gave up");
        }));
  }

  // Sends the request in pieces, with steps of the game between, and answers the response.
  std::string visit(std::initializer_list<std::string_view> pieces) {
    const int browser = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{.sin_family = AF_INET,
                              .sin_port = htons(static_cast<std::uint16_t>(port)),
                              .sin_addr = {htonl(INADDR_LOOPBACK)}};
    // This succeeds before the game takes a step, because the system completes connections to a
    // listening socket by itself.
    EXPECT_EQ(connect(browser, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    for (const std::string_view piece : pieces) {
      step();
      // MSG_NOSIGNAL turns writing to a closed connection into an error instead of a signal that
      // would end the test program.
      send(browser, piece.data(), piece.size(), MSG_NOSIGNAL);
    }
    std::string response(1024, '\0');
    ssize_t size = -1;
    // A blocking read would stop the steps that produce the response. So recv() returns -1 while
    // nothing has come, and the loop tries for at least five seconds.
    for (int tries = 0; size < 0 && tries < 5000; ++tries, usleep(1000)) {
      step();
      size = recv(browser, response.data(), response.size(), MSG_DONTWAIT);
    }
    close(browser);
    // If nothing came, the -1 turns into the largest size and the whole buffer of zeros is
    // returned, which matches none of the expected beginnings.
    return response.substr(0, static_cast<std::size_t>(size));
  }

  BrowserLogin login;
  int port = 0;
  std::vector<std::string> answers;
};

TEST_F(BrowserLoginTest, TakesOnlyTheAwaitedRedirect) {
  EXPECT_THAT(visit({"GET /?state=forged&code=evil HTTP/1.1\r\n\r\n"}), StartsWith("HTTP/1.1 404"));
  EXPECT_THAT(visit({"nonsense\r\n\r\n"}), StartsWith("HTTP/1.1 404"));
  // Neither the wrong state nor the malformed request ends the wait.
  EXPECT_TRUE(native::isDialogOpen());

  // The break falls inside the name "code", so the request has to be collected until its blank
  // line. %2B decodes to a plus sign, giving "a+b".
  EXPECT_THAT(visit({"GET /?state=ours&co", "de=a%2Bb HTTP/1.1\r\nHost: here\r\n\r\n"}),
              AllOf(StartsWith("HTTP/1.1 200"), EndsWith("Done")));
  EXPECT_THAT(answers, testing::ElementsAre("a+b"));
  EXPECT_FALSE(native::isDialogOpen());
}

TEST_F(BrowserLoginTest, ThePlayerCanGiveUp) {
  engine->pressKey("back");
  step(2);
  EXPECT_THAT(answers, testing::ElementsAre("gave up"));
  // Giving up also closes the port.
  EXPECT_FALSE(net::canConnect("127.0.0.1", port, 1));
}

using BrowserLoginAddressTest = EngineTest;

// A service that matches the address exactly needs the same one every time, and nothing else.
TEST_F(BrowserLoginAddressTest, ListensAtTheGivenAddressOnlyAndOnlyOnAFreePort) {
  const int port = freePort();
  const std::string address = fmt::format("http://127.0.0.1:{}/signed-in", port);
  BrowserLogin login;
  BrowserLogin other;
  // Listening again at its own address succeeds, while another login is refused there until
  // abandon() frees the port.
  for (int time = 0; time < 2; ++time) EXPECT_TRUE(login.listen(address));
  EXPECT_FALSE(other.listen(address));
  // Without a successful listen() there is nothing to open, and the null callbacks are not used.
  EXPECT_FALSE(other.open("https://example.net/login", {}, nullptr, nullptr));
  login.abandon();
  EXPECT_TRUE(other.listen(fmt::format("http://127.0.0.1:{}", port)));
  // Frees the port again, since the checks below expect nothing to answer on it.
  other.abandon();

  // Each differs from a usable address in one respect, such as a missing port or one outside 1 to
  // 65535. In the last, the part before the @ is user information and the host is really
  // example.net.
  const std::string wrongAddresses[] = {
      "",
      "http://127.0.0.1/signed-in",
      "http://127.0.0.1:0/",
      "http://127.0.0.1:65536/",
      fmt::format("https://127.0.0.1:{}/", port),
      fmt::format("http://localhost:{}/", port),
      fmt::format("http://127.0.0.1:{}x/", port),
      fmt::format("http://127.0.0.1:{}@example.net/", port),
  };
  for (const std::string& wrong : wrongAddresses) {
    EXPECT_FALSE(login.listen(wrong)) << wrong;
    EXPECT_FALSE(net::canConnect("127.0.0.1", port, 1)) << wrong;
  }
}

}  // namespace
}  // namespace services
