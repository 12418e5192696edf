/*
 * Builds the code table once in the constructor and searches it from the front for an id.
 */
#include "core/errorCode/error_code_cn.h"

namespace core {

error_code_cn::error_code_cn()
    : entries_{
          {1000, "服务器未知异常"},
          {1001, "用户名已存在"},
          {1002, "账号名或密码不正确!"},
          {1003, "请求参数不正确"},
          {1004, "重复请求"},
          {1005, "您还没有登录，请先登录"},
          {1006, "新手引导，请求失败"},
          {1007, "重复请求"},
          {1008, "请求function_id参数不正确，非数字"},
          {20001, "聊天室房间已满"},
          {20002, "非法用户登录"},
          {1010, "Quilloryuid不存在"},
          {1011, "Quilloryuid已被绑定"},
          {1012, "手机号码不正确"},
          {1013, "验证码已失效"},
          {1014, "邮箱格式不正确"},
          {1016, "售卖衣服正在使用哦"},
      } {}

// The pointer leads into this object's table, so it must not outlive the object. An id that is not
// listed, such as 1009, gives null, which callers have to check.
const std::string* error_code_cn::descFor(int id) const {
    for (const auto& e : entries_)
        if (e.id == id)
            return &e.desc;
    return nullptr;
}

}  // namespace core
