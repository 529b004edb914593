/*
 * Exercises the writing, choosing and pruning of save files, and the reading of older formats, in
 * a real folder. The helpers plant files with a chosen age, given by the number in the name or by
 * the modification time; loaded() then runs readNewestSave() and reduces the outcome to the
 * record's "n". Reading also deletes files, so tests check names() after loaded(), and a later
 * call works on what the earlier one left.
 */
#include "core/save/save_files.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>
#include <utime.h>

#include <csignal>

#include "core/config.h"
#include "core/log.h"
#include "core/save/cipher.h"
#include "core/save/older_formats.h"
#include "platform/storage/digest.h"
#include "platform/storage/files.h"
#include "support/engine_fixture.h"

namespace {

using namespace serialization;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class SaveFilesTest : public EngineTest {
 protected:
  // The key and the device id are fixed, so the encrypted bytes and the hash can be compared with
  // literals.
  SaveFilesTest() {
    options.settings = {{"SAVE_KEY", "0123456789abcdef0123456789abcdef"},
                        {"DEVICE_ID", "1234567890123"}};
    launchAt(START_EPOCH);
  }

  // Starts the engine with its clock at the given second. The folder keeps its files, so a second
  // call plays a later, or with a smaller epoch an earlier, start on the same saves.
  void launchAt(std::int64_t epoch) {
    options.startEpoch = epoch;
    relaunch();
    configure();
    G_log = makeRef<Log>();
  }

  static std::string pathOf(const std::string& name) {
    return files::pathFor(name, files::Directory::Documents);
  }
  static std::vector<std::string> names() { return files::list(files::Directory::Documents); }

  // Numbered saves all get the modification time 1 unless told otherwise, so their order can come
  // only from their names. Files without a number are ranked by this time.
  static void put(const std::string& name, std::string_view content, std::time_t modified = 1) {
    ASSERT_TRUE(files::write(pathOf(name), content));
    const utimbuf times{modified, modified};
    utime(pathOf(name).c_str(), &times);
  }

  // Files with a matching hash, and without.
  static std::string putSealed(int seconds, const std::string& text) {
    const std::string time = fmt::format("{:x}", seconds);
    const std::string bytes = encrypt(text, time);
    const std::string name = fmt::format("{}.{}.sv4", time, generateFileHash(bytes, time));
    put(name, bytes);
    return name;
  }
  static std::string putSave(int seconds) {
    return putSealed(seconds, fmt::format(R"({{"n":{}}})", seconds));
  }
  // The name keeps the hash of the original bytes, which the new content does not match.
  static std::string putDamaged(int seconds) {
    const std::string name = putSave(seconds);
    put(name, "torn");
    return name;
  }

  // The "n" of the record that a start-up would load; 0 for none.
  static int loaded() {
    // A loaded record without an "n" gives -1, which keeps it apart from 0, where nothing was
    // loaded.
    const std::optional<LoadedSave> save = readNewestSave();
    return save ? save->record.value("n", -1) : 0;
  }
};

TEST_F(SaveFilesTest, WritesTheKnownBytesUnderTheKnownName) {
  launchAt(300);
  ASSERT_TRUE(writeSave({{"a", 1}}));

  // The number is the epoch in hexadecimal: 300 = 0x12c. The file has 7 bytes, as many as the text
  // {"a":1}.
  const std::string name = "12c.434d904ac464e00ea5ce26317432465e.sv4";
  ASSERT_THAT(names(), ElementsAre(name));
  EXPECT_EQ(digest::toHex(*files::read(pathOf(name))), "c9cb32cc784593");
}

TEST_F(SaveFilesTest, KeepsTheLoadedFileNineBackupsAndADamagedNewest) {
  std::vector<std::string> kept;
  for (int seconds = 1; seconds <= 12; ++seconds) {
    const std::string name = putSave(seconds);
    // Number 12 is loaded and the nine before it, 11 down to 3, stay as backups, so 1 and 2 go.
    if (seconds > 2) kept.push_back(name);
  }
  // Both are newer than the loaded save but not the newest file, so they are deleted, while 0x100
  // is kept.
  putDamaged(0xf);
  putDamaged(0x10);
  kept.push_back(putDamaged(0x100));  // The newest by number, though not by spelling.

  EXPECT_EQ(loaded(), 12);
  EXPECT_THAT(names(), testing::UnorderedElementsAreArray(kept));
}

TEST_F(SaveFilesTest, WalksPastEverythingThatIsNotASoundSave) {
  const std::string sound = putSave(1);
  // These two pass the hash check and fail later: one lacks its closing brace, the other is a list
  // where a record is expected. The next file has no hash in its name at all.
  putSealed(2, R"({"n":2)");
  putSealed(3, "[3]");
  put("4.sv4", encrypt(R"({"n":4})", "4"));
  put("5.1a2b.sv4", encrypt(R"({"n":5})", "5"));  // Still under its temporary name.
  put("myGame.settings", "volume=3\nanother program's settings", 6);
  put("notes.sv4", "not ours");

  EXPECT_EQ(loaded(), 1);
  // The unsound files numbered 2 to 5 are deleted although they are newer than the loaded one.
  // Names that do not follow the numbered pattern are left alone.
  EXPECT_THAT(names(), ElementsAre(sound, "myGame.settings", "notes.sv4"));
}

TEST_F(SaveFilesTest, AnotherDevicesSavesAreNeitherLoadedNorDeleted) {
  putSave(1);
  putSave(2);
  options.settings["DEVICE_ID"] = "another";
  launchAt(START_EPOCH);

  EXPECT_EQ(loaded(), 0);
  // Under the other id neither file can be loaded, yet both have to stay for the device that wrote
  // them.
  EXPECT_EQ(names().size(), 2u);
}

TEST_F(SaveFilesTest, TheLatestSaveWinsWithinOneSecondAndAfterTheClockIsSetBack) {
  for (int n = 1; n <= 5; ++n) writeSave({{"n", n}});
  // The clock now lies before all five saves. The sixth must still rank above them, and the last
  // start, at -4000, is also earlier than the first saves.
  launchAt(START_EPOCH - 5000);
  EXPECT_EQ(loaded(), 5);

  writeSave({{"n", 6}});
  launchAt(START_EPOCH - 4000);
  EXPECT_EQ(loaded(), 6);
}

TEST_F(SaveFilesTest, AFileCutShortOrWithAnyBitFlippedCostsOnlyThatSave) {
  putSave(1);
  const std::string name = putSave(2);
  const std::string sound = *files::read(pathOf(name));
  // Tries each length from empty to one byte short, and each single bit. put() writes the file
  // anew every time, so no pass depends on what the previous read left in the folder.
  for (std::size_t at = 0; at < sound.size(); ++at) {
    put(name, sound.substr(0, at));
    EXPECT_EQ(loaded(), 1) << "cut to " << at;
    for (int bit = 0; bit < 8; ++bit) {
      std::string flipped = sound;
      flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
      put(name, flipped);
      EXPECT_EQ(loaded(), 1) << "bit " << bit << " of byte " << at;
    }
  }
}

// --- Saves that fail ---

class FailedSaveTest : public SaveFilesTest {
 protected:
  // The system sends SIGXFSZ when a file reaches that size, and refuses the rest.
  static void saveWithRoomFor(rlim_t bytes, sighandler_t whenFull) {
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit is lowered. The hard one stays as it was, so the process may raise the
    // limit again afterwards.
    const rlimit nearlyFull{bytes, usual.rlim_max};
    // Set before the limit and restored after it, because the default action of SIGXFSZ ends the
    // process. The limit applies to every file the process writes, so it is lifted straight after
    // the save.
    const auto usualHandler = std::signal(SIGXFSZ, whenFull);
    setrlimit(RLIMIT_FSIZE, &nearlyFull);
    const bool isSaved = writeSave(record());
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, usualHandler);
    EXPECT_FALSE(isSaved);
  }

  // The 5000 characters make the save larger than the 1000 bytes that the full disk leaves.
  static Json record() { return {{"n", 2}, {"text", std::string(5000, 'x')}}; }

  void expectReportAndOnlyTheBackup() const {
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("could not be saved"));
    EXPECT_THAT(names(), ElementsAre(backup));
  }

  // Written after the base constructor has launched the engine, so the key is already in place.
  const std::string backup = putSave(1);
};

// A debug version prints the report as a plain line of its log, not as an error.
TEST_F(FailedSaveTest, AFullDiskIsReportedAndLeavesOnlyTheBackups) {
  for (const bool isDebugVersion : {false, true}) {
    SCOPED_TRACE(isDebugVersion);
    options.isDebug = isDebugVersion;
    launchAt(START_EPOCH);
    testing::internal::CaptureStderr();
    saveWithRoomFor(1000, SIG_IGN);
    const std::string report = testing::internal::GetCapturedStderr();
    EXPECT_THAT(report, HasSubstr("could not be saved"));
    // This also rules out the error mark, since "!! " contains "! ".
    EXPECT_THAT(report, Not(HasSubstr("! ")));
    EXPECT_THAT(names(), ElementsAre(backup));
  }
}

TEST_F(FailedSaveTest, AReadOnlyFolderIsReportedAndStillLoads) {
  using std::filesystem::perms;
  constexpr uid_t NOBODY = 65534;  // Permissions do not bind root.
  const uid_t user = geteuid();
  const perms readable =
      perms::all & ~(perms::owner_write | perms::group_write | perms::others_write);
  // NOBODY must be able to pass through the data folder and read the backup. readable drops only
  // the write bits; the execute bits that remain are what lets a user enter the saves folder.
  std::filesystem::permissions(dataDir.path(), perms::all);
  std::filesystem::permissions(pathOf(backup), readable);
  std::filesystem::permissions(pathOf(""), readable);

  testing::internal::CaptureStderr();
  ASSERT_EQ(seteuid(user == 0 ? NOBODY : user), 0);
  EXPECT_FALSE(writeSave(record()));
  EXPECT_EQ(loaded(), 1);
  // The user is restored before the folder's permissions, which only its owner or root may change.
  ASSERT_EQ(seteuid(user), 0);
  std::filesystem::permissions(pathOf(""), perms::owner_all);
  expectReportAndOnlyTheBackup();
}

TEST_F(FailedSaveTest, AProcessKilledInMidSaveLosesOnlyThatSave) {
  const rlim_t whole = json::encode(record()).size();
  for (const rlim_t written : {rlim_t{0}, whole / 2, whole - 1}) {
    // EXPECT_EXIT runs the save in a child process, so the kill spares the test while the torn
    // file stays in the shared folder. SIGKILL cannot be caught, so the child gets no chance to
    // tidy up.
    EXPECT_EXIT(saveWithRoomFor(written, [](int) { std::raise(SIGKILL); }),
                testing::KilledBySignal(SIGKILL), "");
    EXPECT_GT(names().size(), 1u);
    EXPECT_EQ(loaded(), 1) << "killed after " << written << " bytes";
  }

  writeSave(record());
  launchAt(START_EPOCH + 10);
  writeSave({{"n", 3}});
  EXPECT_EQ(loaded(), 3);
  // The three are the backup and the two saves just written.
  EXPECT_EQ(names().size(), 3u) << "the torn file should have been cleared away";
}

// --- The older formats ---

constexpr char SCRAMBLED_2[] = R"(u?7k9Q!)";  // n=2
constexpr char SCRAMBLED_3[] = R"(u?8k9Q!)";  // n=3

TEST_F(SaveFilesTest, ParsesOlderLinesAndSkipsTheBadOnes) {
  const Json expected{{"name", {{"text", "a=b=~"}}}, {"last", {1}}};
  // A value ends at the next equals sign, so "=cut" is dropped, and a sign inside a value is
  // written as #~EQUAL~#: a#~EQUAL~#b#~EQUAL~#~ becomes a=b=~. Lines without a sign, empty ones
  // and those with broken JSON are skipped.
  EXPECT_EQ(parseOlderSave("no sign\n\nbroken={\n"
                           R"(name={"text":"a#~EQUAL~#b#~EQUAL~#~"}=cut)"
                           "\nlast=[1]",
                           Lines::Plain),
            expected);
  EXPECT_EQ(parseOlderSave("ab\n"
                           R"(ucrhD}'wlzy%A$f&&GVXHN$&i%$HXWFO&%$%%k9Q!)"
                           "\n"
                           R"(scxwD]6`k9Q!)",
                           Lines::Scrambled),
            expected);
}

TEST_F(SaveFilesTest, AnOlderFileIsReadOnlyWhileItIsTheNewestAndPrunesNothing) {
  putDamaged(5);
  putSave(10);
  // Modified at 20, so it outranks the save numbered 10. It has a gameValues line; the files of
  // this name without one, in the other tests, are passed over and left in place.
  put("myGame.settings", "n=1\ngameValues={}\n", 20);
  EXPECT_TRUE(readNewestSave()->isOlderFormat);
  EXPECT_EQ(loaded(), 1);
  EXPECT_EQ(names().size(), 3u);

  // The clock stands at 15, before the older file's time of 20. The new save must win all the
  // same.
  launchAt(15);
  loaded();
  writeSave({{"n", 7}});
  EXPECT_EQ(loaded(), 7);
}

TEST_F(SaveFilesTest, OfTwoAlternatingFilesTheOlderIsReadAndTheOtherGoes) {
  put("myGame.settings", "n=1\n", 90);
  put("ort.helper", SCRAMBLED_2, 30);
  put("h.h", "");
  put("ort2.helper", SCRAMBLED_3, 20);
  put("h2.h", "");
  EXPECT_EQ(loaded(), 3);
  EXPECT_THAT(names(), ElementsAre("h2.h", "myGame.settings", "ort2.helper"));

  // Now both files have the time 20, and ort.helper wins the tie. The file that loses goes
  // together with its companion, h.h or h2.h.
  put("ort.helper", SCRAMBLED_2, 20);
  EXPECT_EQ(loaded(), 2);
  EXPECT_THAT(names(), ElementsAre("myGame.settings", "ort.helper"));
}

}  // namespace
