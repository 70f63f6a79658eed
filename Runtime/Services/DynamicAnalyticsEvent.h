// An event whose parameters are its own members, each declared once, in member order.
#pragma once

#include "Runtime/Services/AnalyticsParameterAttribute.h"
#include "Runtime/Services/IAnalyticsEvent.h"

#include <string>
#include <string_view>
#include <type_traits>

namespace Ovra {

class DynamicAnalyticsEvent : public IAnalyticsEvent {
public:
    // C++ cannot list a class's members at run time, so each event hands its marked members to this list.
    class ParameterList {
    public:
        explicit ParameterList(AnalyticsParameters& target) : _target(target) {}
        ParameterList& Add(std::string_view memberName, AnalyticsValue value) {
            return Add(AnalyticsParameterAttribute{}, memberName, std::move(value));
        }
        // A named enumeration is sent as its member's name (the ToString declared beside it).
        template <class E>
        requires std::is_enum_v<E> ParameterList& Add(std::string_view memberName, E value) {
            return Add(memberName, AnalyticsValue(std::string(ToString(value))));
        }
        ParameterList& Add(const AnalyticsParameterAttribute& attribute, std::string_view memberName,
                           AnalyticsValue value) {
            _target.emplace_back(attribute.Name.value_or(std::string(memberName)), std::move(value));
            return *this;
        }

    private:
        AnalyticsParameters& _target;
    };

    AnalyticsParameters Parameters() const override;

    // Called with the members' current values each time the parameters are read.
    virtual void DeclareParameters(ParameterList& members) const = 0;
};

} // namespace Ovra
