// The battlefield as the window draws it: the match's world under four lamps and the light this
// machine's player chose, with the valley's material and texture, the grenade's material, the
// camera looking at it and the red aiming arrow. The camera and the materials are made with the
// window, the GL parts (the lamps' and the moon's lights, the compiled materials, the texture and
// the arrow's list) once the window has its GL context; all of it goes with the window, before
// the match whose world it shows.
// The valley spans 160 × 80 units (x in [-80, 80], z in [-40, 40]), 5 units high.
#pragma once

#include "engine/render/VORN_Flashlight.h"
#include "engine/render/VORN_Viewport.h"
#include "engine/scene/VORN_Material.h"
#include "game/session/ValleyLight.h"

#include "engine/terrain/Bitmap.h"

#include <GL/gl.h>
#include <array>
#include <memory>

class Match;

class Battlefield {
public:
    // The standard valley's texture picture, read from the data folder; throws int
    // (Bitmap::lastFailure() says why) when it cannot be read. The window reads it before the
    // height map, so that a game without its data names the texture first.
    static Bitmap standardPicture();

    // A camera of width × height pixels on the match's world, the valley to be shown in the
    // picture; nothing of it in GL yet.
    Battlefield(Match& match, Bitmap terrainPicture, int width, int height);
    // With the window's context current, once: the lamps, the moon, the compiled materials, the
    // texture of the picture shown and the arrow's list, all put on the match's world. Throws the
    // engine's message when GL cannot give what it needs (a light or list too many); built()
    // stays false then.
    void build();
    bool built() const { return complete; }
    ~Battlefield();
    Battlefield(const Battlefield&) = delete;
    Battlefield& operator=(const Battlefield&) = delete;

    VORN_LIB::VORN_Viewport& viewport() { return *camera; }
    const VORN_LIB::VORN_Viewport& viewport() const { return *camera; }
    // The lamps and the light, from build() on.
    using Lamps = std::array<VORN_LIB::VORN_Flashlight, 4>;
    Lamps& lamps() { return *lampList; }
    const VORN_LIB::VORN_Material* lampMaterial() const { return lampLook.get(); }
    const VORN_LIB::VORN_Material* terrainMaterial() const { return terrainLook.get(); }
    const GLuint& terrainTexture() const { return texture; }
    GLuint aimArrowList() const { return arrowList; }

    // The valley's texture from a picture of its own, or again the standard one (false, nothing
    // changed, when that cannot be read). Before build() the picture waits for it; after it the
    // window's context is current.
    void showTexture(const Bitmap& rgb);
    bool showStandardTexture();

    // The light the valley is seen in (classic until another is shown), from build() on.
    void showLight(ViewLight light);
    const ValleyLight& light() const { return *valleyLight; }

    // The aiming arrow at the grenade, turned and scaled as the match aims; in fire mode only.
    void drawAimArrow(const Match& match) const;

private:
    Match& match;
    GLuint texture = 0;
    Bitmap picture; // the texture's, until build() uploads it
    GLuint arrowList = 0;
    std::unique_ptr<VORN_LIB::VORN_Material> terrainLook;
    std::unique_ptr<VORN_LIB::VORN_Material> lampLook;
    std::unique_ptr<VORN_LIB::VORN_Material> grenadeLook;
    std::unique_ptr<Lamps> lampList;
    bool complete = false;
    std::unique_ptr<ValleyLight> valleyLight;
    std::unique_ptr<VORN_LIB::VORN_Viewport> camera;
};
