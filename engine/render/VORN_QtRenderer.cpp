// Qt widget glue of the renderer.
#include "engine/render/VORN_QtRenderer.h"

#include <QKeyEvent>
#include <QOpenGLContext>
#include <QSurfaceFormat>

namespace VORN_LIB {

VORN_QtRenderer::VORN_QtRenderer() : VORN_Renderer(), QOpenGLWidget(nullptr, Qt::WindowFlags()) {
    QSurfaceFormat wanted = format();
    wanted.setDepthBufferSize(24);
    wanted.setStencilBufferSize(8); // the overlay's rounded panels clip by the stencil
    wanted.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    setFormat(wanted);
    setAttribute(Qt::WA_NoSystemBackground, true);
}

VORN_QtRenderer::~VORN_QtRenderer() = default;

bool VORN_QtRenderer::doubleBuffered() const {
    if (const QOpenGLContext* gl = context())
        return gl->isValid() && gl->format().swapBehavior() != QSurfaceFormat::SingleBuffer;
    QOpenGLContext asked;
    asked.setFormat(format());
    return asked.create() && asked.format().swapBehavior() != QSurfaceFormat::SingleBuffer;
}

bool VORN_QtRenderer::makeContextCurrent() {
    if (!isValid())
        return false;
    makeCurrent();
    return true;
}

void VORN_QtRenderer::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        close();
}

void VORN_QtRenderer::initializeGL() {
    initialize();
}

void VORN_QtRenderer::resizeGL(int width, int height) {
    VORN_Renderer::resize(width, height);
}

void VORN_QtRenderer::paintGL() {
    VORN_Renderer::render();
}

} // namespace VORN_LIB
