/*
 * Reads a shape from its JSON object by looking each key up in two tables. A key in Kinds names
 * the primitive and sets the shape's kind, one in Modifiers fills other fields, and an unknown key
 * is reported as an error. The readers in both tables get their member wrapped in a Value, which
 * checks counts and ranges and puts a usable value in place of a faulty one, so reading goes on
 * after an error. Modifiers that are absent leave the shape's fields as they were.
 */
#include "platform/render/shapes/shape.h"

#include "platform/render/model.h"

namespace Veldra {
namespace {

// Each modifier is held to these limits by itself. Ring, scatter and row multiply each other when
// the shape is built, so their product can be far larger.
constexpr int MostSides = 64, MostCopies = 256;

/// One member of a shape's JSON object, with the ways to read it. A faulty value is reported and read as a safe one.
struct Value {
    Reader& reader;
    const Json& json;

    template <class T>
    T As(T value = {}) const {
        reader.Read(json, value);
        return value;
    }

    /// One value, or a list of them.
    template <class T>
    std::vector<T> OneOrList(bool isList) const {
        return isList ? As<std::vector<T>>() : std::vector{As<T>()};
    }

    /// At least `least` numbers; those left out keep their defaults.
    Vec4 Numbers(size_t least, size_t most, Vec4 defaults = {}) const {
        const std::vector<float> numbers = OneOrList<float>(json.IsArray());
        const std::string wanted =
            least == most ? fmt::format("{} numbers", most) : fmt::format("{} to {} numbers", least, most);
        // A wrong amount of numbers gives all ones, not the defaults, so a size read from it is
        // not zero. `most` may not exceed 4, as the loop below writes into a Vec4.
        if (!reader.Expect(numbers.size() >= least && numbers.size() <= most, json, wanted)) return Vec4(1);
        for (size_t i = 0; i < numbers.size(); ++i) defaults[static_cast<int>(i)] = numbers[i];
        return defaults;
    }

    // The range is tested on the float, before rounding, so NaN and huge numbers fail here and are
    // not converted to an int. With a range of 1 to 256, 2.6 gives 3, while 0.6 is reported and
    // gives 1.
    int Count(float number, int least, int most) const {
        const bool fits = number >= least && number <= most;
        return reader.Expect(fits, json, fmt::format("a count from {} to {}", least, most)) ? RoundToInt(number)
                                                                                            : least;
    }

    std::vector<Vec3> Points(size_t dimensions, size_t least) const {
        std::vector<Vec3> points;
        // Two-dimensional points keep z at 0. An item with the wrong amount of numbers becomes a
        // point of ones and still takes its place in the list.
        for (const Json& item : json.Items()) points.emplace_back(Value{reader, item}.Numbers(dimensions, dimensions));
        reader.Expect(points.size() >= least, json, fmt::format("a list of at least {} points", least));
        // Pads a list that is too short, so that users of the points can count on at least `least`
        // of them.
        points.resize(std::max(points.size(), least));
        return points;
    }

    // Tells a single vector such as [1, 0, 0] from a list of them such as [[1, 0, 0], [0, 1, 0]].
    bool StartsWithNumber() const { return !json.Items().empty() && json.Items().front().IsNumber(); }
};

const std::map<std::string_view, ShapeKind> Kinds{
    {"box", ShapeKind::Box},         {"wedge", ShapeKind::Wedge}, {"sphere", ShapeKind::Sphere},
    {"blob", ShapeKind::Blob},       {"torus", ShapeKind::Torus}, {"cylinder", ShapeKind::Cylinder},
    {"cone", ShapeKind::Cone},       {"leaf", ShapeKind::Leaf},   {"lathe", ShapeKind::Lathe},
    {"extrude", ShapeKind::Extrude}, {"tube", ShapeKind::Tube},   {"model", ShapeKind::Model},
    {"shapes", ShapeKind::Group}};

void ReadPrimitive(Shape& shape, Value value) {
    switch (shape.kind) {
        case ShapeKind::Box:
        case ShapeKind::Wedge:
        case ShapeKind::Sphere:
        case ShapeKind::Blob: shape.size = value.As<Vec3>(); break;
        case ShapeKind::Torus:
        case ShapeKind::Cone:
        case ShapeKind::Leaf: shape.size = value.Numbers(2, 2); break;
        case ShapeKind::Cylinder:
            shape.size = value.Numbers(2, 3);
            // With two numbers the top is as wide as the bottom: [0.2, 1] becomes a size of (0.2,
            // 1, 0.2).
            if (value.json.Items().size() == 2) shape.size.z = shape.size.x;
            break;
        case ShapeKind::Lathe: shape.points = value.Points(2, 2); break;
        case ShapeKind::Extrude: shape.points = value.Points(2, 3); break;
        case ShapeKind::Tube: shape.points = value.Points(3, 2); break;
        case ShapeKind::Model: shape.model = value.As<const Model*>(); break;
        case ShapeKind::Group: shape.members = value.As<std::vector<Shape>>(); break;
    }
}

void ReadRecolors(Shape& shape, Value value) {
    for (const std::vector<Color>& pair : value.As<std::vector<std::vector<Color>>>()) {
        // A faulty pair is skipped and the others are kept in order, which matters because the
        // first match wins when colours are swapped.
        if (value.reader.Expect(pair.size() == 2, value.json, "pairs of colours"))
            shape.recolors.push_back({pair[0], pair[1]});
    }
}

void ReadMirror(Shape& shape, Value value) {
    const auto axes = value.As<std::string>();
    // The builder uses each letter as an index into a vector, so nothing but x, y and z may get
    // through. An empty text is valid and mirrors nothing.
    const bool valid = axes.size() <= 3 && axes.find_first_not_of("xyz") == std::string::npos;
    if (value.reader.Expect(valid, value.json, "axes such as \"x\" or \"xz\"")) shape.mirror = axes;
}

// An empty list is read as a single number, so the radii hold at least one entry afterwards.
void ReadRadii(Shape& shape, Value value) { shape.radii = value.OneOrList<float>(!value.json.Items().empty()); }

void ReadRing(Shape& shape, Value value) {
    // Radius and arc may be left out: [6] is six copies at radius 0 over the full 360 degrees.
    const Vec4 numbers = value.Numbers(1, 3, {1, 0, 360, 0});
    shape.ring = {value.Count(numbers[0], 1, MostCopies), numbers[1], numbers[2]};
}

void ReadScatter(Shape& shape, Value value) {
    const Vec4 numbers = value.Numbers(2, 2);
    shape.scatter = {value.Count(numbers[0], 1, MostCopies), numbers[1]};
}

void ReadRow(Shape& shape, Value value) {
    const Vec4 numbers = value.Numbers(4, 4);
    shape.row = {value.Count(numbers[0], 1, MostCopies), {numbers[1], numbers[2], numbers[3]}};
}

void ReadColors(Shape& shape, Value value) {
    shape.colors = value.OneOrList<Color>(value.json.IsArray() && !value.StartsWithNumber());
}

void ReadPlaces(Shape& shape, Value value) {
    // One place per set of copies: if the list comes out empty, the shape is built nowhere.
    shape.places = value.OneOrList<Vec3>(value.json.IsArray() && !value.StartsWithNumber());
}

template <auto Member>
void ReadPlain(Shape& shape, Value value) {
    value.reader.Read(value.json, shape.*Member);
}

const std::map<std::string_view, void (*)(Shape&, Value)> Modifiers{
    {"sides", [](Shape& shape, Value value) { shape.sides = value.Count(value.As<float>(), 3, MostSides); }},
    {"segments", [](Shape& shape, Value value) { shape.segments = value.Count(value.As<float>(), 1, MostSides); }},
    {"bevel", ReadPlain<&Shape::bevel>},
    {"depth", ReadPlain<&Shape::depth>},
    {"notch", ReadPlain<&Shape::notch>},
    {"fold", ReadPlain<&Shape::fold>},
    {"radius", ReadRadii},
    {"color", ReadColors},
    {"recolor", ReadRecolors},
    {"mottle", ReadPlain<&Shape::mottle>},
    {"glow", ReadPlain<&Shape::glow>},
    {"untinted", ReadPlain<&Shape::untinted>},
    {"detail", ReadPlain<&Shape::detail>},
    {"taper", ReadPlain<&Shape::taper>},
    {"twist", ReadPlain<&Shape::twist>},
    {"bend", ReadPlain<&Shape::bend>},
    {"jitter", ReadPlain<&Shape::jitter>},
    {"seed", ReadPlain<&Shape::seed>},
    {"scale", ReadPlain<&Shape::scale>},
    {"rot", ReadPlain<&Shape::rotation>},
    {"ring", ReadRing},
    {"scatter", ReadScatter},
    {"row", ReadRow},
    {"vary", ReadPlain<&Shape::vary>},
    {"at", ReadPlaces},
    {"mirror", ReadMirror}};

}  // namespace

void Codec<Shape>::Read(Reader& reader, const Json& json, Shape& shape) {
    int primitives = 0;
    for (const auto& [key, member] : json.Entries()) {
        if (const ShapeKind* kind = FindIn(Kinds, key)) {
            ++primitives;
            // Must be set first, as ReadPrimitive chooses by it how to read the member.
            shape.kind = *kind;
            ReadPrimitive(shape, {reader, member});
        } else if (const auto* read = FindIn(Modifiers, key)) {
            (*read)(shape, {reader, member});
        } else {
            reader.Error(member, fmt::format("a shape has no field \"{}\"", key));
        }
    }
    // Counted over the whole object, since keys may come in any order. Without a primitive the
    // kind is left as it was, and with several the last one read decides it.
    reader.Expect(primitives == 1, json, "a shape with exactly one primitive, such as \"box\" or \"tube\"");
}

}  // namespace Veldra
