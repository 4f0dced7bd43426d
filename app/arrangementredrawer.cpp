// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/arrangementredrawer.h"

#include "field/model/configuration.h"

// Passes requests from the callers to a worker thread, and finished pictures back, through single
// slots guarded by one mutex. request() fills the pending slot and wakes run(), which empties it,
// draws with the mutex free, stores the result and then signals; takeResult() empties the result
// slot. The worker touches the other members as soon as it starts, so m_thread has to stay
// declared last, to be built after them.
ArrangementRedrawer::ArrangementRedrawer(QObject *parent)
    : QObject(parent), m_thread([this] { run(); })
{
}

ArrangementRedrawer::~ArrangementRedrawer()
{
    {
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
        m_pending.reset();
    }
    m_wake.notify_all();
    m_thread.join();
}

void ArrangementRedrawer::request(OwnRedrawRequest request)
{
    {
        const std::lock_guard lock(m_mutex);
        m_pending = std::move(request);
    }
    m_wake.notify_all();
}

std::optional<OwnRedrawResult> ArrangementRedrawer::takeResult()
{
    const std::lock_guard lock(m_mutex);
    std::optional<OwnRedrawResult> result = std::move(m_result);
    // Moving out of an optional leaves it engaged, so without this reset busy() would stay true.
    m_result.reset();
    return result;
}

void ArrangementRedrawer::recycle(FieldView old)
{
    const std::lock_guard lock(m_mutex);
    m_spare = std::move(old);
}

bool ArrangementRedrawer::busy() const
{
    const std::lock_guard lock(m_mutex);
    return m_pending || m_drawing || m_result;
}

void ArrangementRedrawer::run()
{
    for (;;) {
        OwnRedrawRequest request;
        {
            std::unique_lock lock(m_mutex);
            // The condition also catches a request made before the wait began, whose wake-up
            // nobody heard.
            m_wake.wait(lock, [this] { return m_stopping || m_pending; });
            if (m_stopping)
                return;
            request = std::move(*m_pending);
            m_pending.reset();
            // Set under the lock that empties the slot, so busy() sees no gap between waiting and
            // drawing.
            m_drawing = true;
        }
        OwnRedrawResult result;
        result.generation = request.generation;
        {
            // A picture of the same size is drawn again in place, without
            // the cost of new memory.
            const std::lock_guard lock(m_mutex);
            if (m_spare) {
                result.view = std::move(*m_spare);
                m_spare.reset();
            }
        }
        FieldView &view = result.view;
        view.threads = request.threads;
        view.arrangement = std::move(request.arrangement);
        view.background.brush = clBlack;
        view.window.pen = clWhite;
        view.window.brush = clWhite;
        view.redraw(OwnArrangement, request.linesDown, request.width, request.height, {}, request.equipotentialsDown);
        result.devicePicture.redraw(view, OwnArrangement, request.deviceRatio, request.threads);
        {
            const std::lock_guard lock(m_mutex);
            // An older picture not yet taken is dropped: the newest wins.
            m_result = std::move(result);
            m_drawing = false;
        }
        // Queued to the receivers' thread, as a signal across threads is.
        emit resultReady();
    }
}
