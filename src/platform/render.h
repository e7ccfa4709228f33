// The 3D look of the scenes as the game sees it: renderers and materials,
// meshes, lights, cameras and 3D texts.
#pragma once

#include "platform/render/camera.h"
#include "platform/render/drawn_spin.h"
#include "platform/render/image_effect.h"
#include "platform/render/light.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_filter.h"
#include "platform/render/renderer.h"
#include "platform/render/text_mesh.h"
