// The text of one crash-report breadcrumb: "file:line: member" or "file:line: member: message".
#pragma once

#include <string>

namespace Ovra::Internal {

class BreadcrumbLine {
public:
    // Only the file name of `sourceFilePath` is kept, without its folders.
    static std::string Format(const std::string& message, const std::string& memberName,
                              const std::string& sourceFilePath, int sourceLineNumber);
};

} // namespace Ovra::Internal
