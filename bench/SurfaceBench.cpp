// The valley's frame drawn into the two kinds of GL surface Qt offers a window: a QOpenGLWidget,
// which the game's window is (it draws into a frame buffer of its own that Qt then puts into the
// window), and a QOpenGLWindow in a widget container (drawn straight into the window's buffer).
// Both draw the same frame: the game's valley from its data files, textured, under its four lamps,
// fogged and outlined, seen from the start view. Each run draws a number of frames into each
// surface at 800 × 600 and at 1920 × 1080, the kinds taking turns first; the medians over the runs
// of wall and processor time per frame are printed (processor time is the whole process's: the
// rasterising threads of a software renderer work for it). Run under a display big enough, e.g.
//   xvfb-run -a -s "-screen 0 1920x1200x24" build/bin/SurfaceBench [RUNS] [FRAMES]
#include "bench/ProcessTime.h"
#include "engine/render/VORN_Flashlight.h"
#include "engine/render/VORN_Renderer.h"
#include "engine/render/VORN_Viewport.h"
#include "engine/scene/VORN_Material.h"
#include "engine/scene/VORN_Scene.h"
#include "engine/terrain/Bitmap.h"
#include "engine/terrain/TerrainTexture.h"
#include "engine/terrain/VORN_Landscape.h"
#include "game/files/DataFiles.h"
#include "game/rules/Rules.h"

#include <QApplication>
#include <QOpenGLWidget>
#include <QOpenGLWindow>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <vector>

using namespace VORN_LIB;

namespace {

const VORN_Vector origin(0, 0, 0);
const VORN_Vector noRotation(0, 0, 0);
const VORN_Vector unitScale(1, 1, 1);
const VORN_Color white(1, 1, 1, 1);

Bitmap readPicture(const char* name) {
    Bitmap picture;
    picture.load(DataFiles().path(QString::fromLatin1(name)).toLocal8Bit().toStdString());
    return picture;
}

// The valley as the game lays and lights it, in one context: made by the surface's initializeGL.
class Valley {
public:
    Valley()
        : land(origin, noRotation, unitScale, white),
          look(floatColor(0.7f, 0.5f, 0.3f, 1), floatColor(0.7f, 0.5f, 0.3f, 1),
               floatColor(0, 0, 0, 1), 0),
          camera(&scene) {}
    ~Valley() {
        if (texture != 0)
            glDeleteTextures(1, &texture);
    }

    void build() {
        renderer.initialize();
        glClearColor(0, 0, 0.2f, 1);
        const Bitmap heights = readPicture("valleyDepth.bmp");
        const Bitmap picture = readPicture("valleyTex.bmp");
        uploadTexture(texture, picture.pixels.data(), picture.width, picture.height);
        scene.lighting = true;
        land.setColor(0.7, 0.5, 0.3, 1);
        land.setSize(160, 80, 5, 1, 1);
        land.setPosition(0, 1, 0);
        land.createFromBitmap(heights);
        look.compile();
        land.material = &look;
        land.texture = &texture;

        const float ambient[4] = {0.1f, 0.1f, 0.1f, 1};
        const float diffuse[4] = {1, 1, 1, 1};
        const float specular[4] = {0.6f, 0.6f, 0.6f, 1};
        for (int i = 0; i < 4; ++i) {
            lamps[std::size_t(i)] =
                std::make_unique<VORN_Flashlight>(origin, noRotation, unitScale, white);
            VORN_Flashlight& lamp = *lamps[std::size_t(i)];
            lamp.setColors(ambient, diffuse, specular);
            lamp.setAttenuation(1, 0, 0.005f);
            lamp.setSpot(0, 180);
            lamp.toggle();
            lamp.setRotation(270, 0, 0);
            lamp.setWorldPosition(Rules::lampPlace(i));
            lamp.size = 0.2;
            lamp.bodyRadius = 0.05;
            lamp.setColor(0.5, 0.5, 0, 1);
            lamp.compile();
            scene.children.append(&lamp);
        }
        scene.children.append(&land);

        camera.toggleOutlines();
        camera.setView(VORN_Vector(0, 4, 2), 0, 0, -5);
        camera.toggleFog();
        const float fog[4] = {0, 0, 0.2f, 0.5f};
        std::copy(fog, fog + 4, camera.fogColor);
        camera.fogDensity = 0.04f;
        camera.toggleTexturing();
        camera.setRelativeRect(0, 0, 1, 1);
        camera.fieldOfView = 45;
        camera.nearPlane = 0.001;
        camera.farPlane = 50;
        renderer.addViewport(&camera);
    }
    void resize(int w, int h) { renderer.resize(w, h); }
    void render() { renderer.render(); }

private:
    VORN_Scene scene;
    VORN_Landscape land;
    VORN_Material look;
    GLuint texture = 0;
    std::array<std::unique_ptr<VORN_Flashlight>, 4> lamps;
    VORN_Viewport camera;
    VORN_Renderer renderer;
};

QSurfaceFormat surfaceFormat() {
    QSurfaceFormat format;
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    format.setSwapInterval(0); // as many frames as it can draw, however the display waits
    return format;
}

// Asks the surface for a frame, as the game's tick does, and runs the event loop until Qt has
// drawn it and swapped the window's buffer.
template <typename Surface> void awaitFrame(Surface& surface, const int& swapped) {
    const int before = swapped;
    surface.update();
    for (int i = 0; i < 1000 && swapped == before; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    if (swapped == before) {
        std::fprintf(stderr, "SurfaceBench: no frame drawn\n");
        std::exit(1);
    }
}

// The valley drawn on one kind of GL surface: a widget (its frame drawn into its own buffer, then
// put into the window) or a window of its own (drawn straight into the window's buffer).
template <typename Surface> class ValleyOn : public Surface {
public:
    ValleyOn() {
        this->setFormat(surfaceFormat());
        QObject::connect(this, &Surface::frameSwapped, [this] { ++swapped; });
    }
    ~ValleyOn() override { this->makeCurrent(); } // the valley's lists go in its own context
    // One whole frame: drawn, put into the window where it must be, the buffer swapped.
    void frame() { awaitFrame(*this, swapped); }
    int swapped = 0;

protected:
    void initializeGL() override { valley.build(); }
    void resizeGL(int w, int h) override { valley.resize(w, h); }
    void paintGL() override { valley.render(); }

private:
    Valley valley;
};
using ValleyWidget = ValleyOn<QOpenGLWidget>;
using ValleyWindow = ValleyOn<QOpenGLWindow>;

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Cost {
    std::vector<double> wall;
    std::vector<double> processor;
};

// Shows the surface's top window at the size, draws a few frames unmeasured, then the measured
// ones; hides it again, so that only one window is on the screen at a time.
template <typename Draw>
void measure(QWidget& top, QWindow* surface, const QSize& size, int frames, Draw draw, Cost& cost) {
    top.resize(size);
    top.show();
    if (!QTest::qWaitForWindowExposed(&top, 10000) ||
        !QTest::qWaitForWindowExposed(surface ? surface : top.windowHandle(), 10000)) {
        std::fprintf(stderr, "SurfaceBench: the window was never shown\n");
        std::exit(1);
    }
    QApplication::processEvents();
    for (int i = 0; i < 3; ++i)
        draw();
    const auto wallStart = std::chrono::steady_clock::now();
    const double processStart = processMs();
    for (int i = 0; i < frames; ++i)
        draw();
    const double wall =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart)
            .count();
    cost.wall.push_back(wall / frames);
    cost.processor.push_back((processMs() - processStart) / frames);
    top.hide();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    // A window's update is drawn as soon as the event loop gets to it, with no wait of Qt's own.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    // The two surfaces' contexts share their lists: the cameras' outline lists are made once.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 20;

    ValleyWidget widget;
    auto* window = new ValleyWindow(); // owned by its container
    std::unique_ptr<QWidget> container(QWidget::createWindowContainer(window));
    const std::array<QSize, 2> sizes = {QSize(800, 600), QSize(1920, 1080)};
    std::array<Cost, 2> widgetCost, windowCost;
    for (int run = 0; run < runs; ++run)
        for (std::size_t s = 0; s < sizes.size(); ++s) {
            auto drawWidget = [&] { widget.frame(); };
            auto drawWindow = [&] { window->frame(); };
            if (run % 2 == 0) {
                measure(widget, nullptr, sizes[s], frames, drawWidget, widgetCost[s]);
                measure(*container, window, sizes[s], frames, drawWindow, windowCost[s]);
            } else {
                measure(*container, window, sizes[s], frames, drawWindow, windowCost[s]);
                measure(widget, nullptr, sizes[s], frames, drawWidget, widgetCost[s]);
            }
        }

    std::printf("Qt %s, %d runs of %d frames, medians per frame (ms)\n", qVersion(), runs, frames);
    std::printf("%-11s %-26s %9s %11s\n", "size", "surface", "wall", "processor");
    for (std::size_t s = 0; s < sizes.size(); ++s) {
        const QString size = QStringLiteral("%1x%2").arg(sizes[s].width()).arg(sizes[s].height());
        std::printf("%-11s %-26s %9.2f %11.2f\n", qPrintable(size), "QOpenGLWidget",
                    median(widgetCost[s].wall), median(widgetCost[s].processor));
        std::printf("%-11s %-26s %9.2f %11.2f\n", qPrintable(size), "QOpenGLWindow in container",
                    median(windowCost[s].wall), median(windowCost[s].processor));
    }
    return 0;
}
