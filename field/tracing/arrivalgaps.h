// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <vector>

// Where a negative charge's own lines go: into the gaps between the lines
// that already reach it, leaving out the gaps that no line from elsewhere
// can enter.

// A line that reached the charge: the angle at which it arrived, the
// line's number among the traced lines and the charge it left.
struct Arrival {
    double angle = 0;
    int line = 0;
    int charge = 0;
};

// An arc of the charge's circle between two arrivals, from `from` to
// from + width radians, and how many lines start in it, splitting it
// evenly; or the whole circle, from +x, where no line arrives.
struct ArrivalGap {
    double from = 0;
    double width = 0;
    // The charges whose lines border the gap on either side, -1 for none.
    int chargeBefore = -1;
    int chargeAfter = -1;
    int starts = 0;

    bool wholeCircle() const { return chargeBefore < 0; }
    double piece() const { return width / (wholeCircle() ? starts : starts + 1); }
    double startAngle(int start) const
    {
        return wholeCircle() ? from + width * start / starts : from + width * (start + 1) / (starts + 1);
    }
};

// Whether the two lines, arriving side by side in this order, enclose the
// gap between them so that no other line can enter it.
using EnclosedGap = std::function<bool(int lineBefore, int lineAfter)>;

// The gaps between `arrivals` that lines from elsewhere may enter.
std::vector<ArrivalGap> openGaps(std::vector<Arrival> arrivals, const EnclosedGap &enclosed);

// Gives `missing` starts to the gaps, each to the gap whose pieces are then
// widest. Gaps of equal width, such as a mirror's images, take starts
// together, even if that leaves the charge one line over or under.
void shareStarts(std::vector<ArrivalGap> &gaps, int missing);

// A line started in a gap at `angle` that, traced back, ran onto the
// positive charge `charge` instead of out of the picture.
struct GapRefusal {
    std::size_t gap = 0;
    double angle = 0;
    int charge = 0;
};

// Takes from the gaps what refused lines show to be a positive charge's:
// a refused line's place belongs to the lines of the charge it ran onto,
// and so does the part of its gap on the side that charge's lines border;
// where both sides or neither do, the gap splits at that place.
void narrowGaps(std::vector<ArrivalGap> &gaps, std::vector<GapRefusal> refusals);
