/*
 * Paints the simulated camera's pictures in scene units of 1600 by 900, which the painter scales
 * to the real image. The constructor paints what stays the same once, into m_room. Picture then
 * adds the lit lamp and the ball to a copy, from its arguments alone, so equal times give equal
 * pictures.
 */
#include "sim/capture/Playroom.h"

#include "platform/Texture.h"

#include <QPainter>

#include <cmath>
#include <numbers>

namespace vorn {
namespace {

constexpr QRectF Scene(0, 0, 1600, 900);
constexpr double FloorY = 620;
constexpr QPointF LampCentre(Playroom::Lamp.x() * Scene.width(), Playroom::Lamp.y() * Scene.height());

class ScenePainter : public QPainter {
public:
    explicit ScenePainter(QImage& image) : QPainter(&image)
    {
        setRenderHint(Antialiasing);
        setPen(Qt::NoPen);
        // The axes scale separately: 1280 by 720 gives 0.8 for both, while another aspect ratio
        // stretches the scene.
        scale(image.width() / Scene.width(), image.height() / Scene.height());
    }

    void Box(const QRectF& box, const QBrush& brush, double radius = 0)
    {
        setBrush(brush);
        drawRoundedRect(box, radius, radius);
    }
    void Oval(QPointF centre, double radiusX, double radiusY, const QBrush& brush)
    {
        setBrush(brush);
        drawEllipse(centre, radiusX, radiusY);
    }
};

QLinearGradient Shade(double top, QColor topColor, double bottom, QColor bottomColor)
{
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setStops({{0, topColor}, {1, bottomColor}});
    return gradient;
}

} // namespace

Playroom::Playroom(QSize size) : m_room(size, Texture::Format)
{
    m_room.fill(Qt::black);
    ScenePainter painter(m_room);
    painter.Box(Scene, Shade(0, 0x7FA6B8, FloorY, 0xB9D3D6));
    painter.Box({0, FloorY, 1600, 280}, Shade(FloorY, 0xA9794F, 900, 0xD3A26E));
    painter.Box({0, FloorY - 26, 1600, 26}, QColor(0xF1EEE6));
    painter.Oval({800, 770}, 520, 92, QColor(0x46628F));
    painter.Oval({800, 770}, 430, 68, QColor(0x5B7DB1));

    painter.Box({960, 130, 400, 330}, QColor(0xF1EEE6), 14);
    // The gradient runs from 148 to 442, the top of the upper panes to the bottom of the lower
    // ones, so all four show one sky.
    for (const QPointF pane : {QPointF(978, 148), QPointF(1168, 148), QPointF(978, 303), QPointF(1168, 303)})
        painter.Box({pane, QSizeF(174, 139)}, Shade(148, 0x62B4EE, 442, 0xD5EEFA), 4);

    painter.Box({1290, 610, 96, 96}, QColor(0xE2A93B), 10);
    painter.Box({1396, 616, 96, 96}, QColor(0x4FA872), 10);
    painter.Box({1340, 518, 96, 96}, QColor(0x8A6CCB), 10);

    painter.Box({LampCentre.x() - 3, 0, 6, LampCentre.y()}, QColor(0x33404D));
    painter.Oval(LampCentre, 66, 66, QColor(0x33404D));
}

QImage Playroom::Picture(double time, bool isLampLit) const
{
    // Painting on a copy keeps the stored room free of earlier balls.
    QImage picture = m_room.copy();
    ScenePainter painter(picture);
    if (isLampLit)
        painter.Oval(LampCentre, 58, 58, QColor(0xFFF7D1));

    constexpr double radius = 62;
    const double x = 800 + 260 * std::sin(time * 0.9);
    // The ball touches the floor at whole seconds, the moment a beep starts, and is 330 up at the
    // half second.
    const double lift = 330 * std::abs(std::sin(time * std::numbers::pi));
    painter.Oval({x, 770}, radius - lift / 14, 14, QColor(0, 0, 0, 70));
    const QPointF ball(x, 770 - radius - lift);
    painter.Oval(ball, radius, radius, QColor(0xF0703C));
    painter.Oval(ball - QPointF(20, 24), 18, 13, QColor(0xFFB890));
    // Finishes painting before the picture is returned, while the painter's device is still in
    // place.
    painter.end();
    return picture;
}

} // namespace vorn
