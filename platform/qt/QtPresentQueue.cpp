/*
 * Turns posted work into a queued call on FContext, so Post returns before the work runs.
 */
#include "platform/qt/QtPresentQueue.h"

void QtPresentQueue::Post(std::function<void()> Work)
{
    QMetaObject::invokeMethod(&FContext, std::move(Work), Qt::QueuedConnection);
}
