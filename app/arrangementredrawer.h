// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "field/view/devicepicture.h"
#include "field/view/fieldview.h"

#include <QObject>

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

// What a redraw of a teacher's own arrangement needs.
struct OwnRedrawRequest {
    Arrangement arrangement;
    int width = 0;
    int height = 0;
    bool linesDown = false;
    bool equipotentialsDown = false;
    // The screen's device pixels to a picture pixel.
    double deviceRatio = 1;
    // The redraw's threads, as FieldView::threads.
    int threads = 0;
    // Rises with every request, so that the window can tell an old picture
    // from the newest.
    std::uint64_t generation = 0;
};

// A field view redrawn for a request: the window takes its pictures, its
// figure and its levels, and its picture at the screen's resolution.
struct OwnRedrawResult {
    std::uint64_t generation = 0;
    FieldView view;
    DevicePicture devicePicture;
};

// Redraws a teacher's own arrangement on a thread of its own, so that a drag
// never waits for a picture. At most one redraw is in flight; a request
// made meanwhile waits in a single slot, where a newer one replaces it, so
// the newest position always wins and none is drawn in vain twice over.
class ArrangementRedrawer : public QObject
{
    Q_OBJECT

public:
    explicit ArrangementRedrawer(QObject *parent = nullptr);
    // Waits for the redraw in flight, if any, and stops the thread.
    ~ArrangementRedrawer() override;

    void request(OwnRedrawRequest request);
    // The newest finished picture not yet taken, if any.
    std::optional<OwnRedrawResult> takeResult();
    // Hands back a field view the window no longer shows, whose pictures
    // the next redraw reuses.
    void recycle(FieldView old);
    // Whether a request waits or is being drawn, or a picture waits to be taken.
    bool busy() const;

signals:
    // A picture is ready; takeResult() hands it over. Sent from the thread,
    // delivered in the receiver's.
    void resultReady();

private:
    void run();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<OwnRedrawRequest> m_pending;
    std::optional<OwnRedrawResult> m_result;
    std::optional<FieldView> m_spare;
    bool m_drawing = false;
    bool m_stopping = false;
    std::thread m_thread;
};
