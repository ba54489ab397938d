// Image: the drawing layer's RGBA pictures, made from NumPy arrays, which
// particles and constraint images are drawn with.
#include <cstring>
#include <vector>

#include <pybind11/numpy.h>

#include <platform/graphics.h>
#include <platform/image.h>

#include "binding.h"
#include "session.h"

namespace py = pybind11;
using platform::Image;

namespace verletworld {

namespace {

// Builds an Image from an array: type and shape are checked first, then the pixels are copied, so
// the image shares no memory with the caller's array.
std::shared_ptr<Image> fromarray(const py::array& pixels, double handlex, double handley) {
    // The parameter is a plain py::array so that the type can be tested here; an array_t parameter
    // could convert a float array silently. Kind 'u' with item size 1 is uint8 alone: uint16 fails
    // on the size, int8 and bool on the kind.
    if (pixels.dtype().kind() != 'u' || pixels.itemsize() != 1) {
        throw py::type_error("an image's pixels are a uint8 array, not " +
                             py::str(pixels.dtype()).cast<std::string>());
    }
    // ndim is tested first because shape(2) throws its own error on an array with fewer
    // dimensions.
    if (pixels.ndim() != 3 || pixels.shape(2) != 4 || pixels.shape(0) < 1 || pixels.shape(1) < 1) {
        throw py::value_error("an image's pixels have the shape (height, width, 4)");
    }
    // memcpy needs the rows packed one after another. A view such as pixels[::-1] or a cropped
    // slice has strides, and this conversion lays it out in C order.
    const auto rgba = py::array_t<std::uint8_t, py::array::c_style | py::array::forcecast>(pixels);
    std::vector<std::uint8_t> bytes(static_cast<size_t>(rgba.size()));
    std::memcpy(bytes.data(), rgba.data(), bytes.size());
    // The array's shape is height first while Image takes width first, hence shape(1) before
    // shape(0).
    auto image = std::make_shared<Image>(static_cast<int>(pixels.shape(1)),
                                         static_cast<int>(pixels.shape(0)), std::move(bytes));
    image->sethandle(tofloat(handlex, "handle x"), tofloat(handley, "handle y"));
    return image;
}

}  // namespace

void bindimages(py::module_& m) {
    py::class_<Image, std::shared_ptr<Image>> cls(
        m, "Image",
        "RGBA pixels with a handle, the point drawn at the position given (the drawing\n"
        "layer's Image). Its pixels never change once it is made.\n\n"
        "Image(pixels, handle=(0, 0)): pixels a uint8 array of shape (height, width, 4),\n"
        "rows from the top; the handle in pixels from the top-left corner.",
        py::is_final());
    cls.def(py::init([](const py::array& pixels, std::pair<double, double> handle) {
                return fromarray(pixels, handle.first, handle.second);
            }),
            py::arg("pixels"), py::arg("handle") = std::pair<double, double>(0.0, 0.0));
    cls.def_property_readonly("width", &Image::width, "Width in pixels.");
    cls.def_property_readonly("height", &Image::height, "Height in pixels.");
    // Allocates a new array at each access, so writing into it leaves the image alone, and a loop
    // should fetch it once and keep it.
    cls.def_property_readonly(
        "pixels",
        [](const Image& self) {
            py::array_t<std::uint8_t> out({self.height(), self.width(), 4});
            std::memcpy(out.mutable_data(), self.pixels().data(), self.pixels().size());
            return out;
        },
        "A copy of the pixels, shape (height, width, 4).");
    // The getter returns a tuple, so one coordinate cannot be assigned alone; image.handle = (8,
    // 8) replaces both.
    cls.def_property(
        "handle", [](const Image& self) { return py::make_tuple(self.handlex(), self.handley()); },
        [](Image& self, std::pair<double, double> handle) {
            self.sethandle(tofloat(handle.first, "handle x"), tofloat(handle.second, "handle y"));
        },
        "The handle (x, y), in pixels from the top-left corner.");
    cls.def("__repr__", [](const Image& self) {
        return py::str("Image(width={}, height={}, handle=({!r}, {!r}))")
            .format(self.width(), self.height(), self.handlex(), self.handley());
    });

    // Exported from the drawing layer's constants, so that Python code need not repeat their
    // numbers.
    m.attr("MASK_BLEND") = platform::maskblend;
    m.attr("SOLID_BLEND") = platform::solidblend;
    m.attr("ALPHA_BLEND") = platform::alphablend;
    m.attr("LIGHT_BLEND") = platform::lightblend;
    m.attr("SHADE_BLEND") = platform::shadeblend;
}

}  // namespace verletworld
