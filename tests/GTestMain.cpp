#include <gtest/gtest.h>

#include "support/TempDir.h"

int main(int argc, char** argv) {
  // No test touches the real user's settings or debug log.
  testsupport::UseTemporaryHome();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
