/*
 * Turns a command typed as separate words into the method, path and JSON body of its control
 * request, or into a sentence saying what is wrong. Each form is matched on its first word and its
 * exact word count, so an extra or missing word ends in "unknown command". Numbers are checked
 * only for their form here, not their range.
 */
#include "core/controlwords.h"

#include "core/jsonbody.h"

#include <algorithm>

namespace control {

const char* const wordsUsage =
    "state | add TEAM AMOUNT | undo | redo | reset | banner TEXT | round start [SECONDS] | round pause | "
    "round resume | round end";

namespace {

// True only for 1 to 15 ASCII digits with no sign, point or space, so "0" passes and "-5" or "1e3"
// do not.
bool digitsOnly(const std::string& word)
{
    return !word.empty() && word.size() <= 15 && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Every POST path goes under /api/v1/, and the body stays empty for undo, redo and the plain round
// steps.
Request post(std::string path, std::string body = {})
{
    return {"POST", "/api/v1/" + std::move(path), std::move(body)};
}

} // namespace

std::variant<Request, std::string> requestForWords(const std::vector<std::string>& words)
{
    if (words.empty())
        return std::string("no command given");
    const std::string& verb = words[0];
    const std::size_t n = words.size();
    if (verb == "state" && n == 1)
        return Request{"GET", "/api/v1/state", {}};
    if ((verb == "undo" || verb == "redo") && n == 1)
        return post(verb);
    if (verb == "reset" && n == 1)
        return post("reset", "{\"confirm\":true}");
    if (verb == "add" && n == 3) {
        if (words[1] != "1" && words[1] != "2")
            return std::string("the team is 1 (棒棒糖队) or 2 (小黄鸭队), not \"" + words[1] + "\"");
        if (!digitsOnly(words[2]))
            return std::string("the amount is a whole number, not \"" + words[2] + "\"");
        // For "add 2 50" this gives POST /api/v1/teams/2/add with {"amount":50}. The digits go
        // into the body unchanged, so a zero amount still makes a request.
        return post("teams/" + words[1] + "/add", "{\"amount\":" + words[2] + "}");
    }
    if (verb == "banner" && n == 2)
        return post("banner", "{\"text\":" + json::quoted(words[1]) + "}");
    if (verb == "round" && n >= 2) {
        const std::string& step = words[1];
        if (step == "start" && n == 3) {
            if (!digitsOnly(words[2]))
                return std::string("the round's length is a whole number of seconds, not \"" + words[2] + "\"");
            return post("round/start", "{\"seconds\":" + words[2] + "}");
        }
        // "round start" with no seconds ends up here, because the test above wants exactly three
        // words, and it sends no body.
        if ((step == "start" || step == "pause" || step == "resume" || step == "end") && n == 2)
            return post("round/" + step);
    }
    return std::string("unknown command");
}

} // namespace control
