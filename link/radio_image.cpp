#include "link/radio_image.h"

namespace k26 {

RadioImage& Image() {
    static RadioImage image;
    return image;
}

}  // namespace k26
