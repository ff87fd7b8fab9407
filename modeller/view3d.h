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
