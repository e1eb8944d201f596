#pragma once

// The object templates of the gateball banners and the setting toasts, registered by resource
// path: each a canvas with a box, its background and a caption pair (shadow and face).
void RegisterHudTemplates();
