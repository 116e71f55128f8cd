#pragma once

namespace playtest {

class Driver;

/// Does what a lost player would: closes whatever is open and restarts, until a new court waits for its run.
/// Throws `Failure` when the controls on the screen do not lead there.
void EscapeToNewCourt(Driver& driver);

}  // namespace playtest
