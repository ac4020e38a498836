#pragma once
// The control command a script writes on the command line, as the request
// it stands for:
//   state | add TEAM AMOUNT | undo | redo | reset | banner TEXT
//   round start [SECONDS] | round pause | round resume | round end
// TEAM is 1 or 2; texts are UTF-8.
#include <string>
#include <variant>
#include <vector>

namespace control {

struct Request {
    std::string method;
    std::string path;
    std::string body; // JSON, empty for none
};

// A request, or what is wrong with the words.
std::variant<Request, std::string> requestForWords(const std::vector<std::string>& words);

extern const char* const wordsUsage;

} // namespace control
