#pragma once
// Base of every persisted settings record. The configuration document is a
// tree of these, one record per XML element with settings of its own; each
// record reads and writes only its own values, the tree walk does the rest.
// A record lists its plain values once, with record_fields.h.

#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

class parameter {
  public:
    explicit parameter(std::string element_name) : element_name_(std::move(element_name)) {}
    virtual ~parameter() = default;

    // Writes the record's own values into `element`, its own element.
    virtual bool save_fields(pugi::xml_node element) const {
        (void)element;
        return true;
    }
    // Reads the record's own values from `element`; missing values keep their current value.
    virtual bool load_fields(pugi::xml_node element) {
        (void)element;
        return true;
    }
    // Acts on the loaded values once the main window is shown.
    virtual bool startup() { return true; }

    // Appends this record's element (own values first, then the children) to `parent`.
    void save_tree(pugi::xml_node parent) const;
    // Reads the first child of `parent` named like this record, if any; a
    // missing element leaves the record and its children as they are.
    void load_tree(pugi::xml_node parent);
    void startup_tree();

    const std::string& element_name() const { return element_name_; }

    // Takes ownership; children are written in the order they were added.
    template <class Record> Record* add_child(std::unique_ptr<Record> child) {
        Record* raw = child.get();
        children_.push_back(std::move(child));
        return raw;
    }

  protected:
    // Copying a record copies its values, every member of the derived class,
    // and never its place in the tree: a copy has no children, and an
    // assigned record keeps its own. Dialogs edit a copy and assign it back.
    parameter(const parameter& other) : element_name_(other.element_name_) {}
    parameter& operator=(const parameter&) { return *this; }

  private:
    std::string element_name_;
    std::vector<std::unique_ptr<parameter>> children_;
};

// Value helpers for the parts of records written by hand, such as lists.
// Booleans are "true"/"false" and only the exact text "true" reads as true;
// numbers are decimal.
namespace xml_value {

void write_text(pugi::xml_node parent, const char* name, const std::string& text);
void write_bool(pugi::xml_node parent, const char* name, bool value);
void write_int(pugi::xml_node parent, const char* name, long long value);

// Each leaves `value` unchanged when the element is missing.
void read_text(pugi::xml_node parent, const char* name, std::string& value);
void read_unsigned(pugi::xml_node parent, const char* name, unsigned& value);

bool is_true(const char* text);
// The one reader of stored numbers: unsigned decimal after leading blanks,
// digits only; empty or non-numeric text reads as 0, and values beyond 32
// bits are cut to 32 bits.
unsigned parse_unsigned(const char* text);

} // namespace xml_value
