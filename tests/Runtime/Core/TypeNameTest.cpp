// Type names in messages and object names: the qualified name as the code spells it, and the simple one.
#include "Runtime/Core/TypeName.h"

#include "Data/DataManager.h"
#include "Data/ServiceLocator.h"
#include "Runtime/Services/ILogManager.h"

#include <gtest/gtest.h>

namespace {

template <class T>
struct Box {};

TEST(TypeName, SpellsQualifiedNames) {
    EXPECT_EQ(Ovra::Internal::QualifiedTypeName<DataManager>(), "DataManager");
    EXPECT_EQ(Ovra::Internal::QualifiedTypeName<Dominoes::ServiceLocator>(), "Dominoes::ServiceLocator");
}

TEST(TypeName, TheSimpleNameDropsTheNamespacesOutsideTemplateArguments) {
    EXPECT_EQ(Ovra::Internal::SimpleTypeName(typeid(Ovra::ILogManager)), "ILogManager");
    EXPECT_EQ(Ovra::Internal::SimpleTypeName(typeid(DataManager)), "DataManager");
    EXPECT_EQ(Ovra::Internal::SimpleTypeName(typeid(Box<Ovra::ILogManager>)), "Box<Ovra::ILogManager>");
}

} // namespace
