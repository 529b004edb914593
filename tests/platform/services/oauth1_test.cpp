/*
 * Checks OAuth 1.0 signing from both ends. Complete requests go through authorization() and must
 * carry the known signature, while one request with awkward parameters is compared at the stage
 * before, as the base string that gets signed. Timestamps and nonces are fixed, because the
 * signature depends on them.
 */
#include "platform/services/oauth1.h"

#include <gmock/gmock.h>

namespace services::oauth1 {
namespace {

using testing::HasSubstr;

// The three requests of RFC 5849, section 1.2.
TEST(OAuth1, SignsTheStandardsExampleExchange) {
  const Credentials client{"dpx95u4j0o4d8s18", "kd24iq12o263ja94"};
  // Each request stands beside its signature as the header spells it, percent-encoded, so "/"
  // reads %2F. The second URL has capitals in its host and names port 443; both must be normalised
  // away before signing, or the signature differs.
  const std::pair<SignedRequest, std::string> cases[] = {
      {{.method = "POST",
        .url = "https://photos.example.net/initiate",
        .protocol = {{"oauth_callback", "http://printer.example.com/ready"}},
        .client = client,
        .timestamp = 137131200,
        .nonce = "wIjqoS"},
       "74KNZJeDHnMBp0EMJ9ZHt%2FXKycU%3D"},
      {{.method = "POST",
        .url = "https://Photos.Example.net:443/token",
        .protocol = {{"oauth_verifier", "hfdp7dh39dks9884"}},
        .client = client,
        .token = {"hh5s93j4hdidpola", "hdhd0244k9j7ao03"},
        .timestamp = 137131201,
        .nonce = "walatlh"},
       "gKgrFCywp7rO0OXSjdot%2FIHF7IU%3D"},
      {{.method = "GET",
        .url = "http://photos.example.net/photos?file=vacation.jpg&size=original",
        .client = client,
        .token = {"nnch734d00sl2jdk", "pfkkdhi9sl3r4s00"},
        .timestamp = 137131202,
        .nonce = "chapoH"},
       "MdpQcU8iPSUjWoN%2FUDMsK2sui9I%3D"},
  };
  for (const auto& [request, signature] : cases) {
    EXPECT_THAT(authorization(request), HasSubstr("oauth_signature=\"" + signature + '"'));
  }
}

// Section 3.4.1.1: repeated, empty and already escaped parameters, in the query and in the body.
TEST(OAuth1, NormalisesAwkwardParameters) {
  // Parameters are sorted by encoded name, then by value, which puts the form's a3 "2 q" ahead of
  // the query's a3 "a". Escaped input is decoded first and then encoded twice: "r%20b" becomes "r
  // b", then "r%20b", then "r%2520b". The credentials need no secrets here, since the base string
  // holds none.
  EXPECT_EQ(
      signatureBaseString({.method = "POST",
                           .url = "http://example.com/request?b5=%3D%253D&a3=a&c%40=&a2=r%20b",
                           .form = {{"c2", ""}, {"a3", "2 q"}},
                           .client = {"9djdj82h48djs9d2"},
                           .token = {"kkk9d7dh3k39sjv7"},
                           .timestamp = 137131201,
                           .nonce = "7d8f3e4a"}),
      "POST&http%3A%2F%2Fexample.com%2Frequest&a2%3Dr%2520b%26a3%3D2%2520q"
      "%26a3%3Da%26b5%3D%253D%25253D%26c%2540%3D%26c2%3D%26oauth_consumer_"
      "key%3D9djdj82h48djs9d2%26oauth_nonce%3D7d8f3e4a%26oauth_signature_m"
      "ethod%3DHMAC-SHA1%26oauth_timestamp%3D137131201%26oauth_token%3Dkkk"
      "9d7dh3k39sjv7");
}

}  // namespace
}  // namespace services::oauth1
