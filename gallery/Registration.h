#pragma once

namespace Pavrel::InGameGallery {

// The gallery system, its persister and screen, and the screen-capture component.
void RegisterGalleryBehaviours();

}  // namespace Pavrel::InGameGallery
