#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/net/http.h"

// The social network, the microblogging service, and whatever else only takes requests, on one
// free port of this machine. It checks codes, tokens and signatures as the services would.
class StandIn {
 public:
  static constexpr char APP_ID[] = "test-app";
  static constexpr char CONSUMER_KEY[] = "test-consumer";
  static constexpr char CONSUMER_SECRET[] = "test consumer&secret";

  struct Request {
    std::string method;
    std::string path;
    net::Fields fields;  // Of the query, and of a form of either kind.
    net::Fields headers;
    std::string body;
  };

  struct Reply {
    int status = 200;
    std::string body;  // For a redirect, the address.
  };

  struct Person {
    std::vector<std::string> friends;
    std::set<std::string> refuses;  // Permissions. They grant whatever else they are asked for.
    std::set<std::string> granted;
  };

  StandIn();
  ~StandIn();

  std::string host() const;
  // The fields of the request's "Authorization: OAuth" header.
  static net::Fields oauthFields(const Request& request);
  static std::string tokenOf(const std::string& id) { return "token-of-" + id; }
  // What the microblogging service calls the picture of its nth upload, from 1.
  static std::string mediaIdOf(int upload) { return "18800" + std::to_string(upload); }

  // Opens a login page as that person, agrees, and follows the redirect back to the game.
  void browse(const std::string& url, const std::string& id);

  // The requests so far whose path starts like this.
  std::vector<Request> requests(const std::string& pathStart) const;

  // A game without a window ends every request within a step, so between steps these are safe.
  std::map<std::string, Person> people;  // By id.
  std::map<std::string, Reply> faults;   // Given to every path that starts with the key.
  std::string picture;                   // Everyone's.
  // The game's addresses, registered with the social network and with the microblogging service,
  // each on a port of its own: their pages send the browser there and nowhere else.
  std::string redirect;
  std::string callback;

 private:
  struct Server;

  Reply answer(const Request& request);
  Reply answerLoginPage(const Request& request);
  Reply answerGraph(const Request& request);
  Reply answerMicroblog(const Request& request) const;
  Reply answerUpload(const Request& request) const;
  Reply answerTweet(const Request& request) const;

  std::vector<Request> requests_;
  std::string visitor_;
  std::string codeChallenge_;
  std::unique_ptr<Server> server_;
};
