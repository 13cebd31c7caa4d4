#pragma once
// Loading the asset kinds that come as text files from the asset root.

#include <string>

#include "engine/particles/ParticleSystem.h"

// A particle effect from the named ".plist" file, or null (logged).
engine::ParticleSystem* loadParticles(const std::string& file);
// Registers the skeletal animation file "<name>.ExportJson"; false (logged)
// when it cannot be read or decoded.
bool registerArmature(const std::string& name);
