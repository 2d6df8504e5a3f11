// The main of every suite: it gives each test a time limit and, on Windows, starts the library as a load would.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

#ifdef _WIN32
#include "classlib/Win32.h"
#include "entry/StartUp.h"
#else
#include "tests/kit/LinkedPrimitives.h"
#endif

namespace evo {
namespace {

constexpr std::chrono::seconds kTimeLimit{120};

/// A long run, as of the stress tests, asks for more in EVO_TIME_LIMIT, in seconds.
std::chrono::seconds TimeLimit() {
  const char* const chosen = std::getenv("EVO_TIME_LIMIT");
  return chosen && *chosen ? std::chrono::seconds(std::atoll(chosen)) : kTimeLimit;
}

/// Ends the process, naming the test, when one outlasts the limit.
class TWatchdog : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo& test) override {
    FFinished = false;
    FThread = std::thread([this, &test] {
      std::unique_lock lock(FMutex);
      if (FWake.wait_for(lock, TimeLimit(), [this] { return FFinished; })) return;
      std::fprintf(stderr, "%s.%s ran out of time\n", test.test_suite_name(), test.name());
      std::fflush(nullptr);
      std::_Exit(EXIT_FAILURE);
    });
  }

  void OnTestEnd(const testing::TestInfo&) override {
    {
      const std::lock_guard lock(FMutex);
      FFinished = true;
    }
    FWake.notify_one();
    FThread.join();
  }

 private:
  std::mutex FMutex;
  std::condition_variable FWake;
  bool FFinished = false;
  std::thread FThread;
};

#ifdef _WIN32
/// Without this a crash waits for ever in the debugger's dialog.
LONG WINAPI ReportCrash(EXCEPTION_POINTERS* crash) {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::fprintf(stderr, "Exception %08lx at %p in %s.%s\n", crash->ExceptionRecord->ExceptionCode,
               crash->ExceptionRecord->ExceptionAddress, test ? test->test_suite_name() : "", test ? test->name() : "");
  std::fflush(nullptr);
  TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
  return EXCEPTION_EXECUTE_HANDLER;
}

class TLibrary : public testing::Environment {
 public:
  void SetUp() override {
    SetUnhandledExceptionFilter(ReportCrash);
    StartUp();
  }
  void TearDown() override { ShutDown(); }
};
#endif

}  // namespace
}  // namespace evo

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new evo::TWatchdog);
#ifdef _WIN32
  testing::AddGlobalTestEnvironment(new evo::TLibrary);
#else
  evo::BindLinkedPrimitives();
#endif
  return RUN_ALL_TESTS();
}
