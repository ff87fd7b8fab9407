// The okay sound: the cascade of sound commands before a keyboard line.
#include "tests/unit/fixture.h"
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

TEST_F(CoreTest, OkaySoundCascade) {
  char name[] = "/tmp/korva_okay_logXXXXXX";
  int fd = mkstemp(name);
  close(fd);
  setenv("KORVA871_COMMAND_LOG", name, 1);
  srand(7);
  const int runs = 400;
  capture([&] {
    for (int i = 0; i < runs; i++) okay_sound();
  });
  unsetenv("KORVA871_COMMAND_LOG");
  std::ifstream in(name);
  std::string line;
  std::map<std::string, int> count;
  int cmds = 0;
  while (std::getline(in, line)) {
    if (line.rfind("CMD ", 0) != 0) continue;
    count[line.substr(4)]++;
    cmds++;
  }
  unlink(name);
  std::set<std::string> allowed = {"zz c:\\wav1\\chord", "zz c:\\wav2\\okay"};
  for (int k = 1; k <= 10; k++) allowed.insert("C:\\MARLO\\MARLOVAN\\OKAY" + std::to_string(k));
  for (auto& c : count) EXPECT_TRUE(allowed.count(c.first)) << c.first;
  // every line has one command of the cascade, and voice 8 now and then besides
  EXPECT_GE(cmds, runs);
  EXPECT_LE(cmds, runs + runs / 3);
  // the first test of the cascade holds about every other time
  int v3 = count["C:\\MARLO\\MARLOVAN\\OKAY3"];
  EXPECT_GT(v3, runs * 35 / 100);
  EXPECT_LT(v3, runs * 65 / 100);
  // the second test holds about 3 times in 8 of the rest
  int v4 = count["C:\\MARLO\\MARLOVAN\\OKAY4"];
  EXPECT_GT(v4, (runs - v3) * 2 / 10);
  EXPECT_LT(v4, (runs - v3) * 6 / 10);
}
