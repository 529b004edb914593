/*
 * Covers what the program keeps on disk and how it reads it: files, JSON and digests. File tests
 * work in the fixture's directories and relaunch to show that data lasts. Failures are expected as
 * results from the file functions and from json::decode(), but as an AssetError from
 * json::loadAsset().
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/base/asset_error.h"
#include "platform/storage/digest.h"
#include "platform/storage/files.h"
#include "platform/storage/json.h"
#include "support/engine_fixture.h"

namespace {

using files::Directory;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class StorageTest : public EngineTest {
 protected:
  static std::string document(const char* name) {
    return files::pathFor(name, Directory::Documents);
  }
};

TEST_F(StorageTest, FilesKeepEveryByteAcrossLaunchesAndAreListedInOrder) {
  // The length of 5 is given because the literal holds a zero byte, at which a plain conversion
  // would stop. Line ends and an invalid UTF-8 byte must survive as well.
  const std::string bytes = std::string("a\0\r\n\xff", 5) + std::string(100'000, 'x');
  ASSERT_TRUE(files::write(document("b"), bytes));
  ASSERT_TRUE(files::write(document("a"), "a longer first text"));
  ASSERT_TRUE(files::replace(document("a"), "second"));
  // A folder must not appear in the listing below.
  std::filesystem::create_directory(document("folder"));
  relaunch();

  EXPECT_EQ(files::read(document("b")), bytes);
  EXPECT_EQ(files::read(document("a")), "second");
  EXPECT_THAT(files::list(Directory::Documents), ElementsAre("a", "b"));
  EXPECT_THAT(files::list(Directory::Temporary), ElementsAre());
}

TEST_F(StorageTest, FailuresAreResultsAndLeaveNoFileBehind) {
  files::Status status;
  EXPECT_FALSE(files::read(document("absent"), &status));
  EXPECT_THAT(status.error, HasSubstr("No such file"));

  std::filesystem::create_directory(document("folder"));
  EXPECT_FALSE(files::read(document("folder")));
  EXPECT_FALSE(files::replace(document("folder"), "text"));

  ASSERT_TRUE(files::write(document("save"), "old"));
  // Replacing writes to "save.part" first. The link sends those bytes to /dev/full, where writing
  // fails as on a full disk, so the old save must stay whole and the partial file must go.
  std::filesystem::create_symlink("/dev/full", document("save.part"));
  EXPECT_THAT(files::replace(document("save"), "new").error, HasSubstr("No space"));
  EXPECT_EQ(files::read(document("save")), "old");
  EXPECT_THAT(files::list(Directory::Documents), ElementsAre("save"));
}

TEST_F(StorageTest, AMissingOrDamagedAssetIsNamed) {
  options.assetsDir = dataDir.path();
  // The assets directory is an option of the launch, so it is changed before relaunching.
  relaunch();
  files::write(dataDir.path() + "/good.json", "// A comment.\n[1]");
  files::write(dataDir.path() + "/torn.json", "{\"a\": ");

  EXPECT_EQ(json::loadAsset("good.json"), Json::array({1}));
  for (const char* name : {"torn.json", "absent.json"}) {
    EXPECT_THAT([name] { json::loadAsset(name); }, ThrowsMessage<AssetError>(HasSubstr(name)));
  }
}

TEST(JsonTest, UntrustedTextIsRefusedOrReadByType) {
  // In turn: no value, an unclosed object, a trailing comma, a number too large for a double, and
  // a byte that is not UTF-8.
  for (const char* text : {"", "{", "[1,]", "1e999", "\"\xff\""}) {
    EXPECT_FALSE(json::decode(text)) << text;
  }
  // Very deep nesting is refused although the brackets match. Brackets inside a string do not
  // count as nesting, even after an escaped quote.
  EXPECT_FALSE(json::decode(std::string(100'000, '[') + std::string(100'000, ']')));
  EXPECT_TRUE(json::decode("[\"\\\"" + std::string(1000, '[') + "\"]"));

  const Json value = *json::decode(R"({"n": 2, "s": "3"})");
  EXPECT_EQ(json::number(value, "n"), 2);
  EXPECT_EQ(json::text(value, "s"), "3");
  // Nothing is converted: the text "3" is not a number, 2 is not a text, and looking up a member
  // in a plain number gives nothing instead of failing.
  EXPECT_FALSE(json::number(value, "s") || json::text(value, "n") || json::text(value["n"], "n"));
  EXPECT_EQ(json::encode("a\xff"), "\"a\uFFFD\"");
}

TEST(DigestTest, MatchesThePublishedVectors) {
  const char* message = "what do ya want for nothing?";
  // The pattern has to match the whole digest: 16 + 96 + 16 makes the 128 hex digits of SHA-512.
  EXPECT_THAT(digest::toHex(digest::sha512("abc")),
              testing::MatchesRegex("ddaf35a193617aba.{96}2a9ac94fa54ca49f"));
  EXPECT_EQ(digest::toHex(digest::hmacSha1("Jefe", message)),
            "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
  EXPECT_EQ(digest::toHex(digest::hmacSha256("Jefe", message)),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  EXPECT_EQ(digest::toHex(digest::hmacSha256({}, {})),
            "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
  EXPECT_EQ(digest::toBase64("foob"), "Zm9vYg==");
  EXPECT_NE(digest::randomHex(16), digest::randomHex(16));
}

}  // namespace
