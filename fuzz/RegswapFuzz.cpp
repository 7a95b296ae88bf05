// A registration file from outside offered to Regswap, the league registration installer:
// it either installs the file byte for byte or refuses it and keeps the old one as it was.
#include "FuzzSupport.h"
#include "regswap/Regswap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string offered = fuzzsupport::Begin("lgr registration.ini", data, size);
  const std::string program = fuzzsupport::Folder() + "program/";
  std::filesystem::create_directories(program);
  const std::string installed = program + regswap::kRegistrationFile;
  const std::string old = "[VERSION]\r\nVersion=1\r\n";
  testsupport::WriteFileBytes(installed, old);
  regswap::Edge edge;
  edge.chooseFile = [&] { return offered; };
  edge.message = [](const std::string&, const std::string&) {};
  regswap::Outcome outcome = regswap::Outcome::Cancelled;
  fuzzsupport::Run([&] { outcome = regswap::InstallRegistration(program, edge); });
  const std::string now = testsupport::ReadFileBytes(installed);
  const std::string input(reinterpret_cast<const char*>(data), size);
  if (outcome == regswap::Outcome::Installed ? now != input : now != old) std::abort();
  if (testsupport::ReadFileBytes(offered) != input) std::abort();
  // No temporary left beside the registration file.
  if (fuzzsupport::Files(program).size() != 1) std::abort();
  return 0;
}
