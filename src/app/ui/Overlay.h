#pragma once

#include "app/ui/View.h"

namespace vorn {

/// Something drawn over the screens. The overlay manager makes it, calls its `Open`, and only then shows it.
class Overlay : public vorn::View {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the overlay manager")

public:
    explicit Overlay(QObject* parent);

    Layer GetLayer() const override { return Layer::Overlays; }
    void Open() {}
    Q_INVOKABLE virtual void Close() { Destroy(); }
};

} // namespace vorn
