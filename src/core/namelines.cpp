#include "core/namelines.h"

namespace namelines {

std::size_t lineEnd(const std::vector<Cluster>& clusters, std::size_t first, double width)
{
    const std::size_t count = clusters.size();
    std::size_t lastBreak = first; // where the last name that fits ends, spaces included
    double used = 0;
    double spaces = 0; // spaces since the last name: they count once a name follows
    for (std::size_t i = first; i < count; ++i) {
        const Cluster& cluster = clusters[i];
        if (cluster.kind == Kind::Space) {
            spaces += cluster.advance;
            lastBreak = i + 1;
            continue;
        }
        if (i > first && used + spaces + cluster.advance > width)
            return lastBreak > first ? lastBreak : i;
        used += spaces + cluster.advance;
        spaces = 0;
        if (cluster.kind == Kind::Separator)
            lastBreak = i + 1;
    }
    return count;
}

} // namespace namelines
