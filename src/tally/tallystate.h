#pragma once
// The tally as one value: what undo restores, the crash-safe copy keeps and
// the overlay shows. Texts are the controls' byte texts (GB18030).
#include <string>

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
