/*
 * Writes and reads comma-separated rows. line joins one row and quotes only the fields that need
 * it. parse walks the text once, byte by byte, and collects fields into rows. It gives up on the
 * first malformed quote.
 */
#include "core/csv.h"

namespace csv {

namespace {

bool needsQuotes(std::string_view field)
{
    return field.find_first_of(",\"\r\n") != std::string_view::npos;
}

} // namespace

// A field is quoted only when it holds a comma, a quote, CR or LF. Inside it each quote is
// doubled, so a"b becomes "a""b". An empty row gives just the line end.
std::string line(const Row& row)
{
    std::string out;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (i)
            out += ',';
        const std::string& field = row[i];
        if (!needsQuotes(field)) {
            out += field;
            continue;
        }
        out += '"';
        for (const char c : field) {
            if (c == '"')
                out += '"';
            out += c;
        }
        out += '"';
    }
    out += "\r\n";
    return out;
}

std::optional<std::vector<Row>> parse(std::string_view text)
{
    std::vector<Row> rows;
    Row row;
    std::string field;
    std::size_t at = 0;
    // endField moves the field into the row and clears it for reuse. endRow also closes the last
    // field, so a line holding only its end still gives a row with one empty field.
    const auto endField = [&] {
        row.push_back(std::move(field));
        field.clear();
    };
    const auto endRow = [&] {
        endField();
        rows.push_back(std::move(row));
        row.clear();
    };
    while (at < text.size()) {
        if (text[at] == '"') {
            // A quote after other bytes of the field, as in ab"c, is refused.
            if (!field.empty())
                return std::nullopt;
            // A quoted field: up to the quote not doubled.
            ++at;
            for (;;) {
                if (at >= text.size())
                    return std::nullopt;
                if (text[at] == '"') {
                    // Two quotes in a row stand for one literal quote, and a single quote closes
                    // the field.
                    if (at + 1 < text.size() && text[at + 1] == '"') {
                        field += '"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                field += text[at++];
            }
            // After the closing quote, only a comma, a line end or the end of the text may follow.
            if (at < text.size() && text[at] != ',' && text[at] != '\r' && text[at] != '\n')
                return std::nullopt;
            continue;
        }
        const char c = text[at++];
        if (c == ',') {
            endField();
        } else if (c == '\r' || c == '\n') {
            // CR LF counts as one line end, and a lone CR or a lone LF also ends a line.
            if (c == '\r' && at < text.size() && text[at] == '\n')
                ++at;
            endRow();
        } else {
            field += c;
        }
    }
    // A last line without its end is kept, and a text ending in a line end adds no empty row after
    // it.
    if (!field.empty() || !row.empty())
        endRow();
    return rows;
}

} // namespace csv
