// sfxgen <outdir>: synthesises every sound of the box into <outdir>/BuildOut/<Module>/Sounds.
#include <chrono>
#include <iostream>

#include "tools/sfx/lib/catalogue/SoundCatalogue.h"
#include "tools/sfx/lib/catalogue/SoundLibraryWriter.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sfxgen <outdir>\n"
                 "Writes <outdir>/BuildOut/<Module>/Sounds/<name>.ogg for music, <name>.wav for\n"
                 "effects, and the listing <outdir>/BuildOut/Common/Data/sounds.json.\n";
    return 2;
  }
  // The steady clock does not jump when the system time is changed, so the duration holds.
  const auto started = std::chrono::steady_clock::now();
  const auto catalogue = gb::sfx::SoundCatalogue();
  const bool ok = gb::sfx::SoundLibraryWriter(argv[1]).WriteAll(catalogue, std::cerr);
  const auto elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started);
  // The number is the size of the catalogue, including sounds that failed; "(with errors)" and the
  // exit code 1 tell that some did.
  std::cout << "sfxgen: " << catalogue.size() << " sounds in " << elapsed.count() << " s"
            << (ok ? "" : " (with errors)") << "\n";
  return ok ? 0 : 1;
}
