#pragma once
// The presenter's queued present on Qt's event loop: work posted here runs
// once the loop comes round, and what is still queued when this goes is
// dropped with it.
#include "platform/windowpath/WindowPresenter.h"

#include <QObject>

class QtPresentQueue : public PresentQueue {
public:
    void Post(std::function<void()> Work) override;

private:
    QObject FContext;
};
