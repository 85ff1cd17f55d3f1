/*
 * Checks that settings survive restarts, suspension, a full disk, damaged files and a killed
 * process, and that work tied to a commit runs at the right time. Fixture tests go through an
 * engine, where Step, SetSuspended and Restart bring about the commits. The plain tests open and
 * close the store themselves, with no engine around it. Store is reached through static calls, so
 * tests that need a second game fork a process for it and read the outcome from its exit status or
 * from the folder it leaves.
 */
#include "engine/store/store.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/store/folder_lock.h"
#include "tests/support/engine_test.h"

namespace popcomb {
namespace {

class StoreTest : public EngineTest {
 protected:
  // The body runs after the members are built, so the folder exists by now although it is declared
  // further down.
  StoreTest() { Restart({.dataFolder = folder.Path()}); }

  // Ends the run, its last commit included, and starts a new one on the same folder.
  void Reopen() { Restart({.dataFolder = folder.Path()}); }

  // New for each test, so no test sees settings left by another.
  TempFolder folder;
};

TEST_F(StoreTest, EachKindComesBackAfterARestart) {
  Store::SetInt("coins", -42);
  Store::SetFloat("volume", 0.25F);
  Store::SetString("GameData", "{\"coins\": 3, \"name\": \"Ann\"}");
  // An empty text is a value, not a missing key: it must come back as itself and not as the
  // fallback.
  Store::SetString("empty", "");
  Step();
  Reopen();
  EXPECT_EQ(Store::GetInt("coins"), -42);
  EXPECT_EQ(Store::GetFloat("volume"), 0.25F);
  EXPECT_EQ(Store::GetString("GameData"), "{\"coins\": 3, \"name\": \"Ann\"}");
  EXPECT_TRUE(Store::HasKey("empty"));
  EXPECT_EQ(Store::GetString("empty", "fallback"), "");
}

TEST_F(StoreTest, TextComesBackWholeWithANulInside) {
  // The length is given because the constructor would otherwise stop at the NUL: 6 + 1 + 5 = 12.
  // The text serves as both key and value, so both must be stored by length.
  const std::string text("before\0after", 12);
  Store::SetString(text, text);
  Step();
  Reopen();
  EXPECT_EQ(Store::GetString(text), text);
}

TEST_F(StoreTest, MissingKeysAndOtherKindsReadAsTheFallback) {
  Store::SetInt("level", 7);
  EXPECT_EQ(Store::GetInt("missing", 5), 5);
  // Kinds are not converted: a level stored as the int 7 reads as the fallback when asked for as a
  // float or a text.
  EXPECT_EQ(Store::GetFloat("level", 1.5F), 1.5F);
  EXPECT_EQ(Store::GetString("level", "none"), "none");
  EXPECT_FALSE(Store::HasKey("missing"));
}

TEST_F(StoreTest, ReadsSeeWritesAtOnceAndDiskSeesThemAtTheFrameEnd) {
  // Zero with a fallback of 1 shows that a stored zero counts as a value.
  Store::SetInt("opt.Music", 0);
  EXPECT_EQ(Store::GetInt("opt.Music", 1), 0);
  EXPECT_TRUE(Store::HasPending());
  Step();
  EXPECT_FALSE(Store::HasPending());
}

TEST_F(StoreTest, DeletedKeysStayDeleted) {
  Store::SetInt("a", 1);
  Store::SetInt("b", 2);
  Store::SetInt("c", 3);
  Step();
  // The second frame deletes one key, overwrites another and leaves b alone, so the commit must
  // change just what was touched.
  Store::DeleteKey("a");
  Store::SetInt("c", 4);
  EXPECT_FALSE(Store::HasKey("a"));
  Step();
  Reopen();
  EXPECT_FALSE(Store::HasKey("a"));
  EXPECT_EQ(Store::GetInt("b"), 2);
  EXPECT_EQ(Store::GetInt("c"), 4);

  Store::DeleteAll();
  // Written in the same frame as DeleteAll, so the commit has to keep the order of the two or this
  // key would be lost.
  Store::SetInt("after", 1);
  Step();
  Reopen();
  ASSERT_EQ(Store::All().size(), 1U);
  EXPECT_EQ(Store::All()[0].key, "after");
}

TEST_F(StoreTest, TheListingHasEveryKeyInOrder) {
  Store::SetString("b", "x");
  Store::SetInt("a", 1);
  Store::SetFloat("c", 2.5F);
  const std::vector<Store::Entry> all = Store::All();
  ASSERT_EQ(all.size(), 3U);
  EXPECT_EQ(all[0].key, "a");
  // std::get throws if the entry holds another type, so these lines check the kind along with the
  // value.
  EXPECT_EQ(std::get<int>(all[0].value), 1);
  EXPECT_EQ(std::get<std::string>(all[1].value), "x");
  EXPECT_EQ(std::get<float>(all[2].value), 2.5F);
}

TEST_F(StoreTest, AKeyIsPlainTextNotSql) {
  // The quote and bracket would end a literal if the key were pasted into a statement. Reading it
  // back under the same key shows that it was handled as data.
  const std::string key = "x'); DROP TABLE settings; --";
  Store::SetString(key, "'\"");
  Step();
  Reopen();
  EXPECT_EQ(Store::GetString(key), "'\"");
}

TEST_F(StoreTest, TheLastFrameIsCommittedOnSuspensionAndOnQuit) {
  Store::SetInt("suspended", 1);
  // There is no Step before this, so the suspension itself must commit.
  engine->SetSuspended(true);
  EXPECT_FALSE(Store::HasPending());
  engine->SetSuspended(false);
  // Only the Restart inside Reopen can commit this one.
  Store::SetInt("quit", 1);
  Reopen();
  EXPECT_EQ(Store::GetInt("suspended"), 1);
  EXPECT_EQ(Store::GetInt("quit"), 1);
}

// A frame's commit need not be on the disk yet, but everything before a suspension is: the store's file alone,
// as a power cut would leave it without what the system had still to write, holds it.
TEST_F(StoreTest, SuspensionPutsEveryCommitIntoTheFileItself) {
  Store::SetInt("coins", 10);
  Step();
  Store::SetString("level", "7");
  Step();
  engine->SetSuspended(true);
  const TempFolder cut;
  // Copied while the first store is still open, and without any file beside it, so whatever was
  // not yet in settings.db itself would be missing from the copy.
  std::filesystem::copy_file(folder.Path() + "/settings.db", cut.Path() + "/settings.db");
  engine->SetSuspended(false);
  Restart({.dataFolder = cut.Path()});
  EXPECT_EQ(Store::GetInt("coins"), 10);
  EXPECT_EQ(Store::GetString("level"), "7");
  // Moves the engine back to the fixture's folder before the local one is deleted at the end of
  // the test.
  Reopen();
}

TEST_F(StoreTest, WorkAfterACommitWaitsForIt) {
  Entity owner;
  Entity gone;
  int saved = 0;
  Store::SetInt("coins", 10);
  Store::AfterCommit(&owner, [&] {
    ++saved;
    // The work runs after the commit has gone through, so nothing is pending by then.
    EXPECT_FALSE(Store::HasPending());
  });
  {
    Entity shortLived;
    // The owner dies before the frame ends, and its work must be dropped with it.
    Store::AfterCommit(&shortLived, [&] { ADD_FAILURE() << "ran without its owner"; });
  }
  EXPECT_EQ(saved, 0);
  Step();
  EXPECT_EQ(saved, 1);
  Step();
  EXPECT_EQ(saved, 1);
}

TEST_F(StoreTest, WorkBeforeACommitWritesIntoItOnceOnEveryKindOfCommit) {
  Entity owner;
  int asked = 0;
  const auto gather = [&] {
    ++asked;
    Store::SetInt("gathered", asked);
  };
  Store::BeforeCommit(&owner, gather);
  // Sees the gathered value, so the order within a frame is the work before, the commit, then the
  // work after.
  Store::AfterCommit(&owner, [] { EXPECT_EQ(Store::GetInt("gathered"), 1); });
  Step();
  Step();
  EXPECT_EQ(asked, 1) << "it runs once, then must be asked again";
  // The work has to be registered again for each commit. The counter reads 1 after the frames, 2
  // after the suspension and 3 after the restart.
  Store::BeforeCommit(&owner, gather);
  engine->SetSuspended(true);
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(Store::HasPending());
  engine->SetSuspended(false);
  Store::BeforeCommit(&owner, gather);
  Reopen();
  EXPECT_EQ(Store::GetInt("gathered"), 3) << "closing the store commits what was gathered";
}

// A file that may grow no further stands in for a full disk: writes fail as they would there.
class FileSizeCap {
 public:
  explicit FileSizeCap(rlim_t bytes) {
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error that the store can handle.
    _oldHandler = signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &_old);
    rlimit capped = _old;
    // Only the soft limit is lowered, since a process without privileges could not raise the hard
    // one again.
    capped.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &capped);
  }
  ~FileSizeCap() {
    // The limit goes back first, so the signal is never deadly while the cap is in force.
    setrlimit(RLIMIT_FSIZE, &_old);
    signal(SIGXFSZ, _oldHandler);
  }

 private:
  rlimit _old{};
  sighandler_t _oldHandler;
};

TEST_F(StoreTest, AFailedCommitStaysPendingAndIsTriedAgain) {
  Store::SetInt("before", 1);
  Step();
  Entity owner;
  bool saved = false;
  // 1,048,576 bytes against a cap of 65,536, so the commit cannot fit. The coins written with it
  // must wait too.
  Store::SetString("GameData", std::string(1 << 20, 'g'));
  Store::SetInt("coins", 500);
  Store::AfterCommit(&owner, [&] { saved = true; });
  {
    const FileSizeCap full(64 * 1024);
    Step();
    // A second failing frame, to show that the error is logged once and not repeated.
    Step();
  }
  const std::vector<std::string> errors = log.TakeErrors();
  ASSERT_EQ(errors.size(), 1U) << "one line, not one a frame";
  EXPECT_THAT(errors[0], testing::HasSubstr(folder.Path()));
  EXPECT_TRUE(Store::HasPending());
  EXPECT_FALSE(saved);
  // Memory keeps the new value although the disk has not taken it.
  EXPECT_EQ(Store::GetInt("coins"), 500);

  // The cap is gone, so this frame commits the new value together with all that was held back.
  Store::SetInt("later", 2);
  Step();
  EXPECT_TRUE(saved);
  EXPECT_FALSE(Store::HasPending());
  EXPECT_EQ(log.CountLines("saved again"), 1);

  Reopen();
  EXPECT_EQ(Store::GetInt("coins"), 500);
  EXPECT_EQ(Store::GetInt("later"), 2);
  EXPECT_EQ(Store::GetString("GameData").size(), 1U << 20);
}

TEST_F(StoreTest, ADamagedFileIsKeptAsideAndTheGameStartsAfresh) {
  // Ends the run first, so that the open store neither holds the file nor writes over the damage.
  engine.reset();
  const std::string damaged = "this was never a settings store, but the player may want it back";
  folder.Write("settings.db", damaged);
  Reopen();
  EXPECT_TRUE(Store::All().empty());
  EXPECT_EQ(log.CountLines("damaged"), 1);
  std::vector<std::string> kept;
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
    if (file.path().filename().string().starts_with("settings.db.corrupt-")) kept.push_back(file.path());
  }
  ASSERT_EQ(kept.size(), 1U);
  EXPECT_EQ(std::filesystem::file_size(kept[0]), damaged.size());

  Store::SetInt("fresh", 1);
  Reopen();
  EXPECT_EQ(Store::GetInt("fresh"), 1);
}

TEST_F(StoreTest, ACutShortFileIsKeptAsideToo) {
  // At least 60,000 bytes of values, so cutting the file in half is sure to lose data while its
  // beginning stays intact.
  for (int key = 0; key < 200; ++key) Store::SetString(fmt::format("key{}", key), std::string(300, 'v'));
  engine.reset();
  const std::string path = folder.Path() + "/settings.db";
  std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
  Reopen();
  EXPECT_EQ(log.CountLines("damaged"), 1);
  EXPECT_TRUE(Store::All().empty());
}

TEST_F(StoreTest, ASecondGameOnTheFolderIsRefused) {
  EXPECT_THROW(FolderLock{folder.Path()}, LaunchError);
  // The second game is another process, as it would be.
  const pid_t child = fork();
  if (child == 0) {
    try {
      Store::Open(folder.Path());
    } catch (const LaunchError& error) {
      const std::string message = error.what();
      // _exit leaves without running the destructors and exit handlers the child inherited from
      // the test process. The status tells the parent which case it was.
      _exit(message.find("Another game") != message.npos && message.find(folder.Path()) != message.npos ? 0 : 2);
    }
    _exit(1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: it opened; 2: the message did not name the folder";
  // With the engine gone the lock is free, so the same folder can be taken again.
  engine.reset();
  EXPECT_NO_THROW(FolderLock{folder.Path()});
}

TEST(StoreFolder, AFolderThatCannotBeMadeEndsTheLaunchNamingIt) {
  const TempFolder folder;
  // A path below a plain file can never become a folder, whatever the permissions.
  const std::string notAFolder = folder.Write("file", "x") + "/data";
  try {
    Store::Open(notAFolder);
    ADD_FAILURE() << "opened";
  } catch (const LaunchError& error) {
    EXPECT_THAT(error.what(), testing::HasSubstr(notAFolder));
    EXPECT_EQ(std::string(error.what()).find('\n'), std::string::npos);
  }
  Store::Close();
}

TEST(StoreFolder, WithoutAFolderTheStoreLivesInMemory) {
  Store::Open("");
  Store::SetInt("a", 1);
  EXPECT_TRUE(Store::CommitFrame());
  EXPECT_EQ(Store::GetInt("a"), 1);
  Store::Close();
  EXPECT_FALSE(Store::HasKey("a"));
}

// Every frame writes its number under every key, so a store at a frame boundary holds one number throughout.
constexpr int kKeys = 40;

// Runs in a forked child and ends only by a signal. A framesBeforeStop of -1 never matches, as
// frames count from 1, so the parent has to do the killing.
[[noreturn]] void PlayFramesUntilKilled(const std::string& folder, int framesBeforeStop) {
  Store::Open(folder);
  for (int frame = 1;; ++frame) {
    for (int key = 0; key < kKeys; ++key) Store::SetInt(fmt::format("k{}", key), frame);
    // The size moves between 4000 and 10,000 bytes, so the value both grows and shrinks from frame
    // to frame.
    Store::SetString("padding", std::string(static_cast<size_t>(4000 + frame % 7 * 1000), 'p'));
    if (frame == framesBeforeStop) {
      // Mid-frame: written to memory and not yet committed.
      raise(SIGKILL);
    }
    Store::CommitFrame();
  }
}

void ExpectOneFrame(const std::string& folder, std::optional<int> frame) {
  Store::Open(folder);
  // A store killed before its first commit reads as 0 under every key, which is a frame boundary
  // as well.
  const int seen = Store::GetInt("k0", 0);
  if (frame) {
    EXPECT_EQ(seen, *frame);
  }
  for (int key = 0; key < kKeys; ++key) {
    ASSERT_EQ(Store::GetInt(fmt::format("k{}", key), 0), seen) << "key " << key;
  }
  Store::Close();
}

pid_t Fork(const std::string& folder, int framesBeforeStop) {
  const pid_t child = fork();
  // The child never returns from this call, so only the parent goes on to the next line.
  if (child == 0) PlayFramesUntilKilled(folder, framesBeforeStop);
  return child;
}

TEST(StoreKill, AGameKilledMidFrameLeavesTheLastFrameWhole) {
  const TempFolder folder;
  // Frame 1 is committed and frame 2 is only in memory when the child kills itself, so the folder
  // must hold 1.
  const pid_t child = Fork(folder.Path(), 2);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  ExpectOneFrame(folder.Path(), 1);
}

TEST(StoreKill, AGameKilledAtAnyMomentLeavesAFrameBoundary) {
  int lastFrame = 0;
  // Nine rounds, killed after 4 to 100 milliseconds, each on a new folder.
  for (int delay = 1; delay <= 25; delay += 3) {
    const TempFolder folder;
    const pid_t child = Fork(folder.Path(), -1);
    std::this_thread::sleep_for(std::chrono::milliseconds(delay * 4));
    kill(child, SIGKILL);
    int status = 0;
    // Waits until the child is gone, as its hold on the folder would otherwise still be in the
    // way.
    waitpid(child, &status, 0);
    ExpectOneFrame(folder.Path(), std::nullopt);
    Store::Open(folder.Path());
    lastFrame = std::max(lastFrame, Store::GetInt("k0"));
    Store::Close();
  }
  // Empty stores would pass every check above, so at least one child must have got beyond its
  // first frame.
  EXPECT_GT(lastFrame, 1) << "the games were killed before they had played";
}

}  // namespace
}  // namespace popcomb
