// The renderer bound to a Qt OpenGL widget: Qt's GL callbacks call the renderer, Escape closes.
// The widget draws into its frame buffer, which Qt puts on the window. Its GL context is made by
// Qt when the widget is first shown (or its frame first grabbed), just before initializeGL():
// GL objects of a subclass are made there, and until then nothing of the widget may reach GL.
#pragma once

#include "engine/render/VORN_Renderer.h"

#include <QOpenGLWidget>

namespace VORN_LIB {

class VORN_QtRenderer : public VORN_Renderer, public QOpenGLWidget {
public:
    VORN_QtRenderer();
    ~VORN_QtRenderer() override;

    // Whether frames of this widget reach the window whole (double-buffered): told by its context
    // once it has one, before that by a context made of the same format to ask.
    bool doubleBuffered() const;

    // Makes the widget's context current for GL work outside the GL callbacks (objects deleted,
    // lists recorded again, a texture replaced). False, and nothing made current, while the
    // widget has no context yet: it has no GL object then, and nothing of it is to be done in GL.
    bool makeContextCurrent();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void initializeGL() override;
    void resizeGL(int width, int height) override;
    void paintGL() override;
};

} // namespace VORN_LIB
