#pragma once
// One whole-number field of a record, named once and then read or written on
// any record of that type. A dialog's row table names with it the field each
// control edits:
//
//   RecordField mode = &ScanSettings::ScanMode;
//   mode.Set(scan, 1);          // scan.ScanMode = 1
//   int m = mode.Get(scan);
//
// Used on a record of another type it throws std::logic_error: a table that
// names the wrong record is a fault of the program, found by its first test.
#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>

namespace k26 {

// Throws std::logic_error unless `held` (the record type a field or text was
// named on; null for none) is `used`. `what` names it: "field", "text".
void CheckRecordType(const std::type_info* held, const std::type_info& used, const char* what);

class RecordField {
public:
    // No field: the control's value is the dialog's own business.
    RecordField() = default;

    // A member of a whole-number type (`&OptionRecord::Opt1702`). The value
    // is stored with a plain conversion to the member's type.
    template <class R, class T>
        requires std::is_integral_v<T>
    RecordField(T R::*member)  // NOLINT: a table names a field by its member
        : record_(&typeid(R)),
          get_([member](const void* r) { return static_cast<int>(static_cast<const R*>(r)->*member); }),
          set_([member](void* r, int v) { static_cast<R*>(r)->*member = static_cast<T>(v); }) {}

    // Element `i` of a record that is an array of whole numbers.
    template <class R>
    static RecordField Element(std::size_t i) {
        using T = std::remove_cvref_t<decltype(std::declval<R&>()[0])>;
        return Of<R>([i](const R& r) { return static_cast<int>(r[i]); },
                     [i](R& r, int v) { r[i] = static_cast<T>(v); });
    }

    // Any other way in and out of a record.
    template <class R>
    static RecordField Of(std::function<int(const R&)> get, std::function<void(R&, int)> set) {
        RecordField f;
        f.record_ = &typeid(R);
        f.get_ = [get = std::move(get)](const void* r) { return get(*static_cast<const R*>(r)); };
        f.set_ = [set = std::move(set)](void* r, int v) { set(*static_cast<R*>(r), v); };
        return f;
    }

    explicit operator bool() const { return record_ != nullptr; }

    template <class R>
    int Get(const R& record) const {
        Check(typeid(R));
        return get_(&record);
    }
    template <class R>
    void Set(R& record, int value) const {
        Check(typeid(R));
        set_(&record, value);
    }

private:
    void Check(const std::type_info& record) const;

    const std::type_info* record_ = nullptr;
    std::function<int(const void*)> get_;
    std::function<void(void*, int)> set_;
};

}  // namespace k26
