// A save interrupted by the process being killed leaves the previous record or the new one,
// never a damaged file.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "StoreFixture.h"
#include "TestRecord.h"
#include "persistence/GameDataManager.h"

namespace gb {
namespace {

class KilledSave : public StoreFixture {};

TEST_F(KilledSave, FileAlwaysHoldsAWholeRecord) {
  constexpr int kKills = 200;
  ASSERT_TRUE(GameDataManager::SaveData(GameType::Tetris, TestRecord::Make(0)));
  int last = 0;
  std::mt19937 rng(2024);
  std::uniform_int_distribution<int> delayUs(0, 3000);

  for (int kill = 0; kill < kKills; ++kill) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      engine::SetLogToStderr(false);
      for (int serial = last + 1;; ++serial) {
        GameDataManager::SaveData(GameType::Tetris, TestRecord::Make(serial));
        // After the first save the parent may kill at any moment of the loop.
        if (serial == last + 1) {
          char byte = 1;
          (void)!::write(ready[1], &byte, 1);
        }
      }
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);

    auto record = GameDataManager::GetData<TestRecord>(GameType::Tetris);
    ASSERT_TRUE(record) << "after kill " << kill;
    ASSERT_GT(record->Serial, last) << "after kill " << kill << ": a completed save was lost";
    last = record->Serial;
  }
  EXPECT_EQ(ErrorLines(), 0);
}

}  // namespace
}  // namespace gb
