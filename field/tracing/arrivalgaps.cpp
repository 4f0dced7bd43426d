// SPDX-License-Identifier: GPL-3.0-or-later
#include "field/tracing/arrivalgaps.h"

#include <algorithm>
#include <numbers>

// Finds the angular gaps between arriving lines, shares missing starts among them and cuts them
// where lines were refused. openGaps sorts the arrivals and pairs each with its next neighbour,
// leaving out enclosed gaps. shareStarts then sets the starts of each gap, and narrowGaps rebuilds
// the list from refusals that name a gap by its index, so the order must not change in between.
std::vector<ArrivalGap> openGaps(std::vector<Arrival> arrivals, const EnclosedGap &enclosed)
{
    if (arrivals.empty())
        return {{0, 2 * std::numbers::pi}};
    std::sort(arrivals.begin(), arrivals.end(), [](const Arrival &a, const Arrival &b) { return a.angle < b.angle; });
    std::vector<ArrivalGap> gaps;
    for (std::size_t i = 0; i < arrivals.size(); ++i) {
        const bool last = i + 1 == arrivals.size();
        const Arrival &next = last ? arrivals.front() : arrivals[i + 1];
        // The last gap wraps round: arrivals at 1 and 6 give one from 6 to about 7.28. A single
        // arrival is its own neighbour, a full turn away.
        const double to = last ? next.angle + 2 * std::numbers::pi : next.angle;
        if (!enclosed(arrivals[i].line, next.line))
            gaps.push_back({arrivals[i].angle, to - arrivals[i].angle, arrivals[i].charge, next.charge});
    }
    return gaps;
}

void shareStarts(std::vector<ArrivalGap> &gaps, int missing)
{
    for (ArrivalGap &gap : gaps)
        gap.starts = 0;
    for (int left = missing; left > 0 && !gaps.empty();) {
        const double widest = std::max_element(gaps.begin(), gaps.end(), [](const ArrivalGap &a, const ArrivalGap &b) {
                                  return a.piece() < b.piece();
                              })->piece();
        std::vector<ArrivalGap *> tied;
        for (ArrivalGap &gap : gaps)
            if (gap.piece() >= widest * (1 - 1e-9))
                tied.push_back(&gap);
        const int count = int(tied.size());
        // One start too many is accepted to treat a tied pair alike: with 1 left and 2 tied, both
        // get one. With 3 left and 5 tied, the first three do; with 1 left and 3 tied, none does.
        if (count > left + 1) {
            // Only a symmetry of more than a mirror ties this many; fill in order.
            if (left >= 2)
                std::for_each(tied.begin(), tied.begin() + left, [](ArrivalGap *gap) { ++gap->starts; });
            break;
        }
        for (ArrivalGap *gap : tied)
            ++gap->starts;
        left -= count;
    }
}

void narrowGaps(std::vector<ArrivalGap> &gaps, std::vector<GapRefusal> refusals)
{
    // Sorted by gap and then angle, one iterator can serve all gaps in a single pass.
    std::sort(refusals.begin(), refusals.end(), [](const GapRefusal &a, const GapRefusal &b) {
        return a.gap != b.gap ? a.gap < b.gap : a.angle < b.angle;
    });
    std::vector<ArrivalGap> narrowed;
    auto refusal = refusals.begin();
    for (std::size_t g = 0; g < gaps.size(); ++g) {
        ArrivalGap rest = gaps[g];
        // A whole circle first opens where the first refused line left it.
        if (rest.wholeCircle() && refusal != refusals.end() && refusal->gap == g) {
            rest = {refusal->angle, rest.width, refusal->charge, refusal->charge};
            ++refusal;
        }
        for (; refusal != refusals.end() && refusal->gap == g; ++refusal) {
            const double angle = refusal->angle;
            const double to = rest.from + rest.width;
            // Past a cut that gave the rest of the gap away.
            if (angle >= to)
                continue;
            // Take a gap from 0 to 2 between charges 1 and 2, refused at 0.5. Charge 2 leaves 0 to
            // 0.5, charge 1 leaves 0.5 to 2, and charge 3 splits it into both.
            const bool ownsBefore = rest.chargeBefore == refusal->charge;
            const bool ownsAfter = rest.chargeAfter == refusal->charge;
            if (ownsAfter && !ownsBefore) {
                rest = {rest.from, angle - rest.from, rest.chargeBefore, refusal->charge};
                continue;
            }
            if (ownsBefore == ownsAfter)
                narrowed.push_back({rest.from, angle - rest.from, rest.chargeBefore, refusal->charge});
            rest = {angle, to - angle, refusal->charge, rest.chargeAfter};
        }
        narrowed.push_back(rest);
    }
    // A sliver this thin holds no line that the others miss.
    std::erase_if(narrowed, [](const ArrivalGap &gap) { return !(gap.width > 1e-9); });
    gaps = std::move(narrowed);
}
