#pragma once
// The start of the crash-safe tally, run once after the main window is
// shown: after an unclean end, a small box asks once whether to restore the
// tally saved then ("恢复" / "不恢复"); a damaged or foreign file gets a
// one-line notice; a file of a newer version is left untouched and this run
// saves nothing. Then the store follows the tally.
class Tally;
class TallyStore;

// True when the tally shown is the one the unclean end left: restored, or
// no different from a fresh one.
bool resumeTally(TallyStore& store, Tally& tally);
