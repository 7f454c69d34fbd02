// The message files are shared with the practice server, so a change to them would pass every test that runs against
// it. These tests hold what the real servers rely on: the shape of the files and how proto3 reads their bodies.

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>

#include <string>

#include "Proto/Common.pb.h"
#include "Proto/Framework.pb.h"
#include "Proto/Game.pb.h"
#include "Proto/ProtocolID.pb.h"

namespace {

using google::protobuf::FileDescriptor;

TEST(Schema, FourFilesWithoutPackageOrNestedShapes) {
    const FileDescriptor* files[] = {oGateInfo::descriptor()->file(), Position2D::descriptor()->file(),
                                     oSERVER_GAME_INFO::descriptor()->file(), MatchClientID_descriptor()->file()};
    int messages = 0;
    int enums = 0;
    for (const FileDescriptor* file : files) {
        EXPECT_EQ(file->package(), "") << file->name();
        EXPECT_EQ(file->syntax(), FileDescriptor::SYNTAX_PROTO3) << file->name();
        for (int i = 0; i < file->message_type_count(); ++i) {
            const auto* message = file->message_type(i);
            EXPECT_EQ(message->nested_type_count() + message->enum_type_count() + message->oneof_decl_count(), 0)
                << message->name();
        }
        for (int i = 0; i < file->enum_type_count(); ++i) {
            const auto* type = file->enum_type(i);
            EXPECT_EQ(type->value(0)->number(), 0) << type->name();
            enums += 1;
        }
        messages += file->message_type_count();
    }
    EXPECT_EQ(messages, 108);
    EXPECT_EQ(enums, 32);
    EXPECT_EQ(files[1]->dependency_count(), 1);
    EXPECT_EQ(files[2]->dependency_count(), 2);
}

TEST(Schema, AnEmptyBodyReadsAsDefaultsThatAreNoSuccess) {
    oSFPID_GATE_INFO_PUSH gate;
    ASSERT_TRUE(gate.ParseFromString(""));
    EXPECT_EQ(gate.code(), ERROR_UNKNOWN);
    EXPECT_NE(gate.code(), ERROR_NO_ERROR);

    oAttribute attribute;
    ASSERT_TRUE(attribute.ParseFromString(std::string("\x18\x05", 2)));  // index 5, no value
    EXPECT_EQ(attribute.value().type(), attr_start);

    // The empty requests leave as the bare 6-byte header.
    EXPECT_EQ(oCLIENT_LEAVE_TEAM_REQ().ByteSizeLong(), 0u);
    EXPECT_EQ(oCLIENT_MATCH_LEADER_READY_REQ().ByteSizeLong(), 0u);
    EXPECT_EQ(oCLIENT_MATCH_CANCEL_REQ().ByteSizeLong(), 0u);
    EXPECT_EQ(oCLIENT_REQUEST_NEARBY_FRIENDS_REQ().ByteSizeLong(), 0u);
}

TEST(Schema, BodiesAreReadAsTheServersWriteThem) {
    // Repeated numbers arrive packed or one by one.
    oSERVER_GAME_INFO packed;
    ASSERT_TRUE(packed.ParseFromString(std::string("\x2a\x03\x01\x02\x03", 5)));
    oSERVER_GAME_INFO unpacked;
    ASSERT_TRUE(unpacked.ParseFromString(std::string("\x28\x01\x28\x02\x28\x03", 6)));
    ASSERT_EQ(packed.grids_size(), 3);
    EXPECT_EQ(packed.SerializeAsString(), unpacked.SerializeAsString());

    // An enum number that the file does not list is kept.
    HitResult hit;
    ASSERT_TRUE(hit.ParseFromString(std::string("\x18\x09", 2)));
    EXPECT_EQ(static_cast<int>(hit.type()), 9);

    // A text that is no UTF-8 makes the whole body fail.
    oSFPID_CHAT_AWS chat;
    EXPECT_TRUE(chat.ParseFromString(std::string("\x08\x01\x1a\x02\xc3\xa9", 6)));
    EXPECT_FALSE(chat.ParseFromString(std::string("\x08\x01\x1a\x02\xc3\x28", 6)));
}

}  // namespace
