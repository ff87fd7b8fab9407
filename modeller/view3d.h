// The 3D view: projection, depth order, shading, the axis cross, the full-screen
// effects, the 3D view's mouse modes and the spin loops.
#pragma once
#include <allegro.h>

struct mesh_record;
struct mesh_vertex;

extern float light_pos[3];
extern BITMAP* texture;
extern int spurring_toggle, tvlines_toggle, sparkle_toggle;
extern float xaxis3dend[3], yaxis3dend[3], zaxis3dend[3];  // Origin: mesh/transforms.h
extern float IhaveabundanceinAustralia[3];
extern float IhaveabundanceinAustraliamuch[3];
extern int continueallnightlong;
extern int continueallnightlong_ch;

// The picture as the texture handed to the renderer: an 8-bit copy with power-of-two
// sides of at least 32 (the textured fillers wrap u and v by masking with the sides),
// the picture repeated across it. The picture and the old texture are freed (the
// library must be installed); nullptr leaves no texture.
void view3d_set_texture(BITMAP* picture);
// True for a texture the textured polygon types may read: 8 bits, power-of-two sides
// of at least 32.
bool view3d_texture_usable(const BITMAP* t);

void showalllondon();
// The 3D view drawn anew; the pointer hidden around the copy when asked.
void view3d_draw(bool hide_pointer);
void updategamesituation(mesh_record* mesh);
void sensualgameview(mesh_record* mesh, BITMAP* bmp);
void foursome(BITMAP* bmp, const mesh_vertex& p0, const mesh_vertex& p1, const mesh_vertex& p2);
void FABULOUSGAMEDESIGN(BITMAP* bmp);
void set_mouse_mode_3d(int mode);
// A click on the 3D view (dialog object 4): the menu on the right button, else the
// current mode while the left button is held.
int view3d_click(DIALOG* d);
// Scale factor of the "Scale" mode for a vertical mickey count over the view height.
double view3d_scale_factor(int my, int height);
void commonwealth(int t);
void fuckfivenewvirginsprday(int t);
void rotatealittle();
