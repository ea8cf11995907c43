/*
 * Renders sound recipes and stores them as files in a resource tree, with a JSON listing of what
 * was written. The recipes run in parallel into a result list that keeps the order of the entries.
 * Encoding and writing then happen one by one on the calling thread, so log and listing follow
 * that order too. A sound that fails is logged and left out of the listing while the rest go on.
 */
#include "tools/sfx/lib/catalogue/SoundLibraryWriter.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <fstream>
#include <ostream>
#include <system_error>
#include <thread>

#include <nlohmann/json.hpp>

#include "tools/sfx/lib/catalogue/OggVorbisFile.h"
#include "tools/sfx/lib/catalogue/WavFile.h"

namespace gb::sfx {
namespace {

// Written beside the target and renamed over it, so a reader never sees half a file.
bool WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::ostream& log) {
  // Error codes are used so that a file system failure becomes a log line and a false result, not
  // an exception.
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) {
    log << "cannot create " << path.parent_path() << ": " << ec.message() << "\n";
    return false;
  }
  std::filesystem::path temporary = path;
  // The ending is appended, giving "name.wav.part" in the same folder, so the rename stays within
  // one file system.
  temporary += ".part";
  {
    // The stream lives in a block of its own, so it is closed before the file is renamed.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      log << "cannot write " << temporary << "\n";
      return false;
    }
  }
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    log << "cannot replace " << path << ": " << ec.message() << "\n";
    return false;
  }
  return true;
}

// A sound that changed format leaves no file of the old one behind, which the resource store
// would otherwise still find (and install).
void RemoveOtherFormats(const std::filesystem::path& written) {
  for (const char* ending : {".wav", ".ogg"}) {
    if (written.extension() == ending) continue;
    std::error_code ec;
    // Usually there is no such file, which remove does not treat as an error; the error code is
    // not looked at, so a failed removal does not fail the sound.
    std::filesystem::remove(std::filesystem::path(written).replace_extension(ending), ec);
  }
}

// Music streams while it plays, so it is compressed; effects are decoded whole when a game
// preloads them, and stay PCM, which costs nothing to decode.
std::vector<std::uint8_t> Encode(const SoundEntry& entry, const Signal& signal) {
  return entry.kind == SoundKind::Music ? EncodeOggVorbis(signal) : EncodeWav(signal);
}

}  // namespace

std::filesystem::path SoundFileInStore(const SoundEntry& entry) {
  return std::filesystem::path(entry.module) / "Sounds" /
         (entry.name + (entry.kind == SoundKind::Music ? ".ogg" : ".wav"));
}

std::filesystem::path SoundFilePath(const std::filesystem::path& root, const SoundEntry& entry) {
  return root / "BuildOut" / SoundFileInStore(entry);
}

std::filesystem::path SoundListingPath(const std::filesystem::path& root) {
  return root / "BuildOut" / "Common" / "Data" / "sounds.json";
}

std::vector<std::uint8_t> RenderSoundFile(const SoundEntry& entry) {
  return Encode(entry, entry.recipe());
}

std::vector<SoundLibraryWriter::Rendered> SoundLibraryWriter::RenderAll(
    std::span<const SoundEntry> entries) {
  // Sized before the threads start, so the list never moves and each worker writes to its own
  // slots without a lock.
  std::vector<Rendered> results(entries.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // The atomic counter gives each index to exactly one worker; a worker stops when its index is
    // past the end, so an empty list ends at once.
    for (std::size_t i = next++; i < entries.size(); i = next++) {
      try {
        results[i].signal = entries[i].recipe();
      } catch (const std::exception& e) {
        // Kept with the entry: an exception leaving a thread's function would end the whole
        // program.
        results[i].error = e.what();
      }
    }
  };
  // hardware_concurrency may return 0 when the number is unknown; the clamp makes that 1 and caps
  // large machines at 8.
  const unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> threads;
  // Starts at 1 because the calling thread works too: with 4 workers, 3 threads are started.
  for (unsigned t = 1; t < workers; ++t) threads.emplace_back(work);
  work();
  // The threads use the locals here by reference, so all must finish before the results are
  // returned.
  for (std::thread& t : threads) t.join();
  return results;
}

bool SoundLibraryWriter::WriteListing(const std::string& json, std::ostream& log) const {
  const auto* begin = reinterpret_cast<const std::uint8_t*>(json.data());
  return WriteFileAtomically(SoundListingPath(root_), {begin, json.size()}, log);
}

bool SoundLibraryWriter::WriteAll(std::span<const SoundEntry> entries, std::ostream& log) const {
  bool ok = true;
  nlohmann::json listing = nlohmann::json::array();
  const std::vector<Rendered> rendered = RenderAll(entries);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const SoundEntry& entry = entries[i];
    if (!rendered[i].error.empty()) {
      log << "cannot make \"" << entry.name << "\": " << rendered[i].error << "\n";
      ok = false;
      continue;
    }
    const std::filesystem::path file = SoundFilePath(root_, entry);
    if (!WriteFileAtomically(file, Encode(entry, rendered[i].signal), log)) {
      ok = false;
      continue;
    }
    // Runs only after the new file is in place, so a failed write leaves the sound's older format
    // where it was.
    RemoveOtherFormats(file);
    listing.push_back({{"name", entry.name},
                       {"module", entry.module},
                       {"kind", SoundKindName(entry.kind)},
                       {"file", SoundFileInStore(entry).generic_string()},
                       {"seconds", SamplesToSeconds(rendered[i].signal.size())}});
  }
  // WriteListing stands before ok, so the listing is written even when a sound has failed; the
  // other way round, && would skip it.
  return WriteListing(listing.dump(2) + "\n", log) && ok;
}

}  // namespace gb::sfx
