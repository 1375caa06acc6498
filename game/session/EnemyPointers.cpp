// The arrows toward the enemies outside the picture: each tortoise seen through the camera's
// perspective as the renderer sets it up (vertical field of view, the window's aspect, the near
// and far planes), and an arrow where the line from the picture's middle toward it meets the
// edge.
#include "game/session/EnemyPointers.h"

#include "engine/render/VORN_Viewport.h"
#include "game/match/Match.h"
#include "game/world/Player.h"
#include "game/world/Tortoise.h"

#include <QLineF>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>

using namespace VORN_LIB;

namespace {

const QColor rim(0, 0, 0, 200); // the dark edge that keeps an arrow clear of any ground
const double rimWidth = 1.0;    // pixels

// The square an arrow of the given tip and direction lies in, with a pixel to spare.
QRectF arrowBounds(const QPointF& tip, const QPointF& direction) {
    const QPointF base = tip - direction * EnemyPointers::length;
    const double half = EnemyPointers::length * 0.45 + 1;
    return QRectF(QPointF(std::min(tip.x(), base.x()) - half, std::min(tip.y(), base.y()) - half),
                  QPointF(std::max(tip.x(), base.x()) + half, std::max(tip.y(), base.y()) + half));
}

bool onAPanel(const QRectF& arrow, const QVector<QRect>& panels) {
    for (const QRect& panel : panels)
        if (arrow.intersects(QRectF(panel)))
            return true;
    return false;
}

} // namespace

void EnemyPointers::place(const Match& match, const VORN_Viewport& camera, QSize window,
                          const QVector<QRect>& panels) {
    pointers.clear();
    if (window.isEmpty() || match.currentPlayer() < 0)
        return;
    const double w = window.width(), h = window.height();
    const double tanHalf = std::tan(camera.fieldOfView * M_PI / 360.0);
    const double aspect = w / h;
    const VORN_Vector eye = camera.position - camera.back * camera.distance;
    for (unsigned i = 0; i < match.playerCount(); ++i) {
        const Player* player = match.players()[i].get();
        if (!player || int(i) == match.currentPlayer())
            continue;
        const QColor colour =
            QColor::fromRgbF(qBound(0.0, player->color[0], 1.0), qBound(0.0, player->color[1], 1.0),
                             qBound(0.0, player->color[2], 1.0));
        for (unsigned j = 0; j < player->count; ++j) {
            const Tortoise* figure = player->figure(j);
            if (!figure)
                continue;
            const VORN_Vector seen = figure->worldPosition - eye;
            const double depth = -dot(seen, camera.back); // along the view
            // Across the picture, in halves of its width and height at one unit along the view.
            double across = dot(seen, camera.right) / (tanHalf * aspect);
            double upward = dot(seen, camera.up) / tanHalf;
            if (depth > camera.nearPlane && depth <= camera.farPlane && std::abs(across) <= depth &&
                std::abs(upward) <= depth)
                continue; // in the picture
            if (across == 0 && upward == 0)
                upward = -1; // right behind the eye: down, toward the ground it stands on
            // On the window, from its middle; y grows downward there.
            QPointF d(across * w / 2, -upward * h / 2);
            d /= std::hypot(d.x(), d.y());
            const double reachX = d.x() != 0 ? (w / 2 - margin) / std::abs(d.x()) : 1e300;
            const double reachY = d.y() != 0 ? (h / 2 - margin) / std::abs(d.y()) : 1e300;
            const QPointF middle(w / 2, h / 2);
            double reach = std::min(reachX, reachY);
            constexpr double step = 4; // pixels at a time in from the edge, off the panels
            while (reach > 2 * length && onAPanel(arrowBounds(middle + d * reach, d), panels))
                reach -= step;
            pointers.push_back({middle + d * reach, d, colour, i});
        }
    }
}

namespace {

// The triangle with every edge moved out by width (in by a negative width): each corner moved
// along its line from the incentre.
std::array<QPointF, 3> offset(const std::array<QPointF, 3>& corner, double width) {
    const double a = QLineF(corner[1], corner[2]).length();
    const double b = QLineF(corner[2], corner[0]).length();
    const double c = QLineF(corner[0], corner[1]).length();
    const double perimeter = a + b + c;
    const QPointF centre = (a * corner[0] + b * corner[1] + c * corner[2]) / perimeter;
    const QPointF u = corner[1] - corner[0], v = corner[2] - corner[0];
    const double inradius = std::abs(u.x() * v.y() - u.y() * v.x()) / perimeter;
    const double scale = (inradius + width) / inradius;
    std::array<QPointF, 3> out;
    for (std::size_t i = 0; i < 3; ++i)
        out[i] = centre + (corner[i] - centre) * scale;
    return out;
}

} // namespace

// Each arrow as two small convex triangles, the team's colour inside a dark rim: the OpenGL
// painter fills a convex polygon straight away, where a path or a wide pen goes through the
// stencil over the whole of its bounds, and one team's arrows lie all around the picture.
void EnemyPointers::draw(QPainter& painter) const {
    if (pointers.empty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Pointer& p : pointers) {
        const QPointF base = p.tip - p.direction * length;
        const QPointF side(-p.direction.y() * length * 0.45, p.direction.x() * length * 0.45);
        const std::array<QPointF, 3> arrow = {p.tip, base + side, base - side};
        painter.setBrush(rim);
        painter.drawConvexPolygon(arrow.data(), 3);
        painter.setBrush(p.colour);
        painter.drawConvexPolygon(offset(arrow, -rimWidth).data(), 3);
    }
    painter.restore();
}
