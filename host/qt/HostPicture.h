#pragma once

#include <QPixmap>
#include <string>

namespace belvo {

// The picture that a Picture or Icon property names: a file path, or a Qt resource named with its
// ":/" prefix or without it. A name that finds no picture gives a placeholder picture, so that a
// picture missing on this machine still shows as one. An empty name gives a null pixmap: no
// picture. Pictures are loaded once and shared.
QPixmap HostPicture(const std::string& name);

}  // namespace belvo
