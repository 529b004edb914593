/*
 * Runs requests, downloads and connection tests against a small HTTP server on the local machine.
 * The fixture sets up the routes, then starts serving, and ask() notes an answer as its status and
 * body or as "error". Answers arrive during a step and not inside the call, which is why the tests
 * check for an empty list before stepping. The URL functions are checked on their own at the end.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <thread>

#include "platform/net/http.h"
#include "platform/storage/files.h"
#include "support/engine_fixture.h"
#include "support/serving.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class NetTest : public EngineTest {
 protected:
  NetTest() {
    // One request per connection, so no idle connection keeps a server thread waiting.
    server.set_keep_alive_max_count(1);
    server.Put("/echo", [](const auto& asked, auto& answer) {
      // An unusual status that must still arrive as an answer with its body, not as an error.
      answer.status = 418;
      answer.set_content(asked.get_header_value("X-Key") + asked.body, "text/plain");
    });
    server.Post("/form", [](const auto& asked, auto& answer) {
      answer.set_content(asked.get_file_value("note").content + asked.get_file_value("f").content,
                         "text/plain");
    });
    server.Get("/slow", [](const auto&, auto& answer) {
      std::this_thread::sleep_for(150ms);
      answer.set_content("slow", "text/plain");
    });
    server.Get("/moved", [](const auto&, auto& answer) { answer.set_redirect("/slow"); });
    // Last, because the routes have to be in place before requests can come in.
    serving.emplace(server);
  }

  std::string host() const { return "http://127.0.0.1:" + std::to_string(serving->port); }
  std::string url(const char* path) const { return net::urlFor(host(), path); }

  void ask(net::Request request) {
    net::request(std::move(request), [this](const net::Response& response) {
      answers.push_back(response.isError ? "error"
                                         : std::to_string(response.status) + " " + response.body);
    });
  }

  httplib::Server server;
  // Declared after the server it refers to, so it is destroyed first.
  std::optional<Serving> serving;
  std::vector<std::string> answers;
};

TEST_F(NetTest, AnswersComeInTheNextStepInTheOrderAsked) {
  const std::string file = dataDir.path() + "/upload";
  files::write(file, "picture");
  ask({.url = url("/slow")});
  ask({.method = "PUT", .url = url("/echo"), .headers = {{"X-Key", "k"}}, .body = "body"});
  ask({.method = "POST",
       .url = url("/form"),
       .form = {{"note", "my "}},
       .uploads = {{"f", file, "image/jpeg"}}});
  ask({.url = url("/moved")});
  EXPECT_THAT(answers, ElementsAre());
  step(2);
  // /slow sleeps for 150 ms and was asked first, yet the quicker answers must not overtake it. A
  // plain request does not follow a redirect, so /moved gives its own 302 with an empty body.
  EXPECT_THAT(answers, ElementsAre("200 slow", "418 kbody", "200 my picture", "302 "));
}

TEST_F(NetTest, EveryFailureIsAnsweredAsAnError) {
  // In order: no address, a port where nothing is expected to listen, a scheme other than HTTP, a
  // limit of 20 ms against a 150 ms answer, a header value with a line break that would smuggle in
  // a second header, and an upload whose file does not exist.
  const net::Request failures[] = {
      {.url = ""},
      {.url = "http://127.0.0.1:1/"},
      {.url = "file:///etc/passwd"},
      {.url = url("/slow"), .timeoutSeconds = 0.02},
      {.url = url("/slow"), .headers = {{"X-Key", "k\r\nX-Forged: 1"}}},
      {.method = "POST", .url = url("/form"), .uploads = {{"f", "/absent", "image/jpeg"}}}};
  for (const net::Request& request : failures) ask(request);
  EXPECT_THAT(answers, ElementsAre());
  step();
  EXPECT_EQ(answers, std::vector<std::string>(std::size(failures), "error"));
}

TEST_F(NetTest, AServerThatSignedItsOwnCertificateIsRefused) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  // The name matches the address that is asked and the dates are valid for an hour, so that the
  // missing trust in the signer remains as the reason to refuse.
  X509_NAME_add_entry_by_txt(X509_get_subject_name(certificate.get()), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), X509_get_subject_name(certificate.get()));
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // Signing comes last because the signature covers the fields set above.
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  httplib::SSLServer impostor(certificate.get(), key.get());
  const Serving secure(impostor);

  // A client that skips the check must succeed first; otherwise a server that does not work at all
  // would also give "error".
  httplib::SSLClient gullible("127.0.0.1", secure.port);
  gullible.enable_server_certificate_verification(false);
  ASSERT_TRUE(gullible.Get("/"));
  // Without a scheme urlFor() chooses https, so this request does meet the certificate.
  ask({.url = net::urlFor("127.0.0.1:" + std::to_string(secure.port), "/")});
  step();
  EXPECT_THAT(answers, ElementsAre("error"));
}

TEST_F(NetTest, ADownloadFollowsRedirectsAndKeepsOnlyWhatSucceeded) {
  std::vector<bool> results;
  // Unlike a plain request, a download follows /moved to /slow and stores that body. There is no
  // route for "absent", so it fails and must leave no file behind.
  for (const char* name : {"moved", "absent"}) {
    net::download(url(name), files::pathFor(name, files::Directory::Temporary),
                  [&](bool ok) { results.push_back(ok); });
  }
  step();
  EXPECT_THAT(results, ElementsAre(true, false));
  EXPECT_THAT(files::list(files::Directory::Temporary), ElementsAre("moved"));
  EXPECT_EQ(files::read(files::pathFor("moved", files::Directory::Temporary)), "slow");
}

TEST_F(NetTest, TheConnectionTestPrefersTheHostsOwnPort) {
  // The host already carries a port, so the 1 is ignored. The third line is the reverse: the port
  // 1 in the host wins over the working one.
  EXPECT_TRUE(net::canConnect(host(), 1, 2));
  EXPECT_TRUE(net::canConnect("127.0.0.1", serving->port, 2));
  EXPECT_FALSE(net::canConnect("127.0.0.1:1", serving->port, 2));
  EXPECT_FALSE(net::canConnect("", serving->port, 2));
}

TEST(UrlTest, QueriesSurviveTheRoundTrip) {
  const net::Fields fields = {{"a b", "1+1=2&ž~"}, {"empty", ""}};
  EXPECT_EQ(net::encodeQuery(fields), "a%20b=1%2B1%3D2%26%C5%BE~&empty=");
  EXPECT_EQ(net::decodeQuery(net::encodeQuery(fields)), fields);
  // Decoding is lenient: the empty pair before the first & is skipped, a name without = gets an
  // empty value, + becomes a space and a lone % stays as it is.
  EXPECT_EQ(net::decodeQuery("&x&y=a+b%"), (net::Fields{{"x", ""}, {"y", "a b%"}}));
  EXPECT_EQ(net::urlFor("example.org:8", "/me"), "https://example.org:8/me");
  EXPECT_EQ(net::urlFor("", "/me"), "");
}

}  // namespace
