// The program's snapshot: one scene saved in memory, restored on demand.
#include <physics/physics.h>

#include "samples/app.h"

namespace samples {

// The mouse's drag is the user's, not the scene's: it ends before a save, so
// that no snapshot holds a drag half done, and before a restore, which makes
// a new scene.
void App::savesnapshot() {
    enddrag();
    try {
        snapshot_ =
            HeldSnapshot{selected_, frames_, scenes::savesample(*sample_, entry().name), fitted_};
        snapshotproblem_.clear();
    } catch (const physics::SnapshotError& error) {
        snapshotproblem_ = error.what();
    }
}

void App::restoresnapshot() {
    if (!snapshot_) {
        snapshotproblem_ = "nothing saved yet to restore";
        return;
    }
    enddrag();
    const scenes::CatalogueEntry& saved = scenes::catalogue()[snapshot_->scene];
    std::unique_ptr<scenes::Sample> restored = saved.make();
    try {
        scenes::restoresample(*restored, saved.name, snapshot_->snapshot);
    } catch (const physics::SnapshotError& error) {
        snapshotproblem_ = error.what();
        return;
    }
    grab_.forget();  // the particle held last is the old world's
    selected_ = snapshot_->scene;
    sample_ = std::move(restored);
    frames_ = snapshot_->frame;
    fitted_ = snapshot_->fitted;
    pendingsteps_ = 0;
    times_ = {};
    snapshotproblem_.clear();
}

}  // namespace samples
