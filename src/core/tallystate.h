#pragma once
// The tally as one value: what undo restores, the crash-safe copy keeps and
// the overlay shows. Texts are byte texts (GB18030), exactly as the boxes
// hold them: the host may type anything into a total.
#include <optional>
#include <string>
#include <vector>

struct TallyState {
    // The team names: the captions over the member lists ("设置队伍").
    std::string lollipopName;
    std::string duckName;
    std::string lollipopTotal;
    std::string duckTotal;
    std::string gap;
    std::string lollipopMembers;
    std::string duckMembers;

    bool operator==(const TallyState&) const = default;
};

namespace tally {

// The fields in their one order: the saved file's and the boxes'.
using Field = std::string TallyState::*;
inline constexpr Field fields[] = {&TallyState::lollipopName, &TallyState::duckName, &TallyState::lollipopTotal,
                                   &TallyState::duckTotal,    &TallyState::gap,      &TallyState::lollipopMembers,
                                   &TallyState::duckMembers};

std::vector<std::string> toFields(const TallyState& state);
// Nothing unless there is one text for each field.
std::optional<TallyState> fromFields(const std::vector<std::string>& texts);

// The gap follows from the totals: states that differ only there hold the same tally.
bool sameApartFromGap(TallyState a, const TallyState& b);

} // namespace tally
