/*
 * Stores a sandbox run in a file and brings it back. The snapshot's application section starts
 * with a tag, the frame and the random source's state, with the scene after them, and loading must
 * read them in the order saving wrote them. Snapshot errors and file errors come back as text: an
 * empty string means the save worked, while a load gives either the run or the message.
 */
#include "sandbox/savedrun.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <physics/physics.h>
#include <platform/random.h>

namespace sandbox {

namespace {

// Marks the application section as a sandbox-run's, and its layout.
constexpr const char* tag = "sandbox-run 1";
// The random source's state is some 6 KB of text.
constexpr std::size_t longeststate = 64 * 1024;

}  // namespace

std::string saverun(const std::string& path, const SavedRun& run) {
    std::vector<std::uint8_t> bytes;
    try {
        physics::SnapshotWriter snapshot;
        scenes::StateWriter state;
        state.put(std::string_view(tag));
        state.put(static_cast<std::int32_t>(run.frame));
        state.put(std::string_view(platform::rndstate()));
        scenes::sandbox::savescene(run.scene, snapshot, state);
        bytes = snapshot.finish(state.bytes());
    } catch (const physics::SnapshotError& error) {
        return error.what();
    }
    // Written aside and renamed, so a failed write leaves no half file behind.
    const std::string partial = path + ".part";
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Flushing brings buffered write errors to light before the rename. The enclosing block
        // then closes the stream, so the file is complete when it takes its final name.
        if (!out.flush()) {
            std::filesystem::remove(partial);
            return "cannot write " + partial;
        }
    }
    std::error_code error;
    std::filesystem::rename(partial, path, error);
    if (error) {
        std::filesystem::remove(partial);
        return "cannot write " + path + ": " + error.message();
    }
    return {};
}

std::variant<SavedRun, std::string> loadrun(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot read " + path;
    // The extra parentheses keep this from being read as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                          std::istreambuf_iterator<char>());
    if (in.bad()) return "cannot read " + path;
    try {
        physics::SnapshotReader snapshot(bytes);
        scenes::StateReader state(snapshot.applicationdata());
        if (state.text(64) != tag) scenes::badstate("not a run saved by sandbox-run");
        SavedRun run;
        run.frame = state.i32();
        if (run.frame < 0) scenes::badstate("a negative frame, " + std::to_string(run.frame));
        const std::string random = state.text(longeststate);
        run.scene = scenes::sandbox::loadscene(snapshot, state);
        state.finish();
        // The random source is replaced only after the whole section has been read, so a tag,
        // frame or scene refused earlier never gets this far. Restoring the snapshot comes last,
        // once this has succeeded too.
        if (!platform::setrndstate(random))
            scenes::badstate("the random source's state is unreadable");
        snapshot.restore();
        return run;
    } catch (const physics::SnapshotError& error) {
        return path + ": " + error.what();
    }
}

}  // namespace sandbox
