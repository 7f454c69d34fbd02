#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A `String`, an `int` or a `double`.
using JavaArgument = std::variant<std::string, int, double>;

/// A call of a static void method.
struct JavaCall {
    /// Without its package, which the host knows.
    std::string className;
    std::string method;
    std::vector<JavaArgument> arguments = {};

    /// The JNI signature that the arguments make, such as "(Ljava/lang/String;I)V".
    std::string signature() const;
};

/// The application's Java side, or what a host puts in its place.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;
    /// False when the class or the method does not exist.
    virtual bool callStatic(const JavaCall& call) = 0;
};

/// The host keeps the bridge alive while it is set. Null leaves the program without a Java side.
void setJavaBridge(JavaBridge* bridge);

/// Does nothing and gives false when there is no Java side or no such method. Main thread only.
bool callJava(const JavaCall& call);

}  // namespace engine
