#pragma once
// A record's stored values, described once. Each field names where its value
// lives in the record's element (a child element's text, or an attribute),
// the member that holds it and the codec that turns it into text and back;
// one list of fields then writes the values in its order and reads them
// back, so an element name or a limit is never spelled twice.
//
// Reading keeps a value whose element or attribute is missing; a present
// one is always taken, through its codec.

#include "parameter.h"

#include <climits>
#include <concepts>
#include <pugixml.hpp>
#include <string>
#include <tuple>

namespace record_fields {

// Text as it stands.
struct text {
    std::string write(const std::string& value) const { return value; }
    void read(const char* stored, std::string& value) const { value = stored; }
};

// "true" or "false"; only the exact text "true" reads as true.
struct boolean {
    std::string write(bool value) const { return value ? "true" : "false"; }
    void read(const char* stored, bool& value) const { value = xml_value::is_true(stored); }
};

// Decimal, read as the records have always stored it (xml_value::parse_unsigned)
// and cast to the member's type, so a number too large for it wraps.
struct number {
    template <std::integral Number> std::string write(Number value) const {
        return std::to_string(value);
    }
    template <std::integral Number> void read(const char* stored, Number& value) const {
        value = static_cast<Number>(xml_value::parse_unsigned(stored));
    }
};

// An int read into [low, high], whatever the document holds.
struct limits {
    unsigned low = 0;
    unsigned high = INT_MAX;

    std::string write(int value) const { return std::to_string(value); }
    void read(const char* stored, int& value) const {
        const unsigned n = xml_value::parse_unsigned(stored);
        value = static_cast<int>(n < low ? low : n > high ? high : n);
    }
};

// A value that writes and reads an element of its own, such as a list.
struct own_element {
    template <class Value>
    void save(pugi::xml_node parent, const char* name, const Value& value) const {
        value.save(parent, name);
    }
    template <class Value> void load(pugi::xml_node parent, const char* name, Value& value) const {
        value.load(parent, name);
    }
};

// Text kept in a child element of its own that is written only when there
// is some: documents from before the element existed read unchanged, and
// builds that do not know it skip it.
struct text_when_set {
    void save(pugi::xml_node parent, const char* name, const std::string& value) const {
        if (!value.empty()) parent.append_child(name).text().set(value.c_str());
    }
    void load(pugi::xml_node parent, const char* name, std::string& value) const {
        if (const pugi::xml_node found = parent.child(name)) value = found.text().get();
    }
};

// The codec a member of this type gets unless its field names another.
template <class Value> constexpr auto codec_for() {
    if constexpr (std::same_as<Value, bool>)
        return boolean{};
    else if constexpr (std::same_as<Value, std::string>)
        return text{};
    else if constexpr (std::integral<Value>)
        return number{};
    else
        return own_element{};
}

template <class Codec, class Value>
concept element_codec = requires(const Codec& codec, pugi::xml_node node, const Value& value) {
    codec.save(node, "", value);
};

template <class Record, class Value, class Codec> struct stored_field {
    const char* element;   // the child element; null for the record's own element
    const char* attribute; // null for the child element's text
    Value Record::*member;
    Codec codec;

    // `Object` is the record or a class derived from it.
    template <class Object> void save(pugi::xml_node own, const Object& record) const {
        const Value& value = record.*member;
        if constexpr (element_codec<Codec, Value>) {
            codec.save(own, element, value);
        } else if (!attribute) {
            own.append_child(element).text().set(codec.write(value).c_str());
        } else {
            // Attributes of one child share it: the first of them adds it.
            pugi::xml_node holder = element ? own.child(element) : own;
            if (!holder) holder = own.append_child(element);
            holder.append_attribute(attribute).set_value(codec.write(value).c_str());
        }
    }

    template <class Object> void load(pugi::xml_node own, Object& record) const {
        Value& value = record.*member;
        if constexpr (element_codec<Codec, Value>) {
            codec.load(own, element, value);
        } else if (const char* stored = stored_text(own)) {
            codec.read(stored, value);
        }
    }

  private:
    const char* stored_text(pugi::xml_node own) const {
        const pugi::xml_node holder = element ? own.child(element) : own;
        if (!holder) return nullptr;
        if (!attribute) return holder.text().get();
        const pugi::xml_attribute found = holder.attribute(attribute);
        return found ? found.value() : nullptr;
    }
};

// The text of the child element `element`.
template <class Record, class Value, class Codec = decltype(codec_for<Value>())>
constexpr stored_field<Record, Value, Codec> field(const char* element, Value Record::*member,
                                                   Codec codec = {}) {
    return {element, nullptr, member, codec};
}

// The attribute `name` of the record's own element.
template <class Record, class Value, class Codec = decltype(codec_for<Value>())>
constexpr stored_field<Record, Value, Codec> attribute(const char* name, Value Record::*member,
                                                       Codec codec = {}) {
    return {nullptr, name, member, codec};
}

// The attribute `name` of the child element `element`.
template <class Record, class Value, class Codec = decltype(codec_for<Value>())>
constexpr stored_field<Record, Value, Codec> attribute(const char* element, const char* name,
                                                       Value Record::*member, Codec codec = {}) {
    return {element, name, member, codec};
}

template <class... Fields> class field_list {
  public:
    constexpr explicit field_list(Fields... fields) : fields_(fields...) {}

    // Appends every field to `own`, the record's element, in list order.
    template <class Record> void save(pugi::xml_node own, const Record& record) const {
        std::apply([&](const auto&... each) { (each.save(own, record), ...); }, fields_);
    }
    template <class Record> void load(pugi::xml_node own, Record& record) const {
        std::apply([&](const auto&... each) { (each.load(own, record), ...); }, fields_);
    }

  private:
    std::tuple<Fields...> fields_;
};

} // namespace record_fields
